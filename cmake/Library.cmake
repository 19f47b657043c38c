# ledgora_library(NAME SOURCES ... DEPENDS ...): the library of one folder,
# its sources listed one by one. DEPENDS names the libraries of the floors
# below that it builds on; a library never names one beside or above it.
function(ledgora_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPENDS})
  ledgora_warnings(${name})
endfunction()
