# ledgora_ui_library(SUB): the windows and dialogs of one subsystem, every
# .cpp of the calling folder, as the library ldg<SUB>_ui. Their commands work
# on the frame, so the library and the shell's (ldgapp_ui) link each other.
function(ledgora_ui_library sub)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(ldg${sub}_ui STATIC ${sources})
  target_link_libraries(ldg${sub}_ui PUBLIC ldgcore ldgplatform ${ARGN} ldgapp_ui)
  target_include_directories(ldg${sub}_ui PUBLIC ${CMAKE_SOURCE_DIR})
  ledgora_warnings(ldg${sub}_ui)
endfunction()
