# ledgora_add_test(NAME SOURCES ... LIBS ...): one GoogleTest program, run by
# ctest as one test. Tests run headless (QT_QPA_PLATFORM=offscreen).
function(ledgora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  ledgora_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LEDGORA_BIN_DIR=${LEDGORA_BIN_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
    TIMEOUT 600)
endfunction()

# ledgora_add_bench(NAME SOURCES ... LIBS ...): one Google Benchmark program.
function(ledgora_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  ledgora_warnings(${name})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt (at any
# depth, in path order), or only those named in LEDGORA_ONLY when it is set
# (a developer's narrow build, e.g. "year/core;year/ui"). Folders in
# `ARGN` are added first and always.
set(LEDGORA_ONLY "" CACHE STRING "Build only these test and benchmark folders (empty: all)")
function(ledgora_add_subfolders)
  foreach(first ${ARGN})
    add_subdirectory(${first})
  endforeach()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(child ${list} DIRECTORY)
    if(child IN_LIST ARGN)
      continue()
    endif()
    if(LEDGORA_ONLY AND NOT child IN_LIST LEDGORA_ONLY)
      continue()
    endif()
    add_subdirectory(${child})
  endforeach()
endfunction()

# ledgora_add_frame_test(NAME SOURCES ...): a test of LDG's windows on the
# real frame, headless: the started program with a pinned clock and year
# files (tests/support), LDG's resources, and the two libraries it loads
# beside it.
function(ledgora_add_frame_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  if(NOT TARGET ldgprogram)
    return()
  endif()
  ledgora_add_test(${name} SOURCES ${T_SOURCES} LIBS ldgtest_started_program)
  ledgora_add_resources(${name} ${CMAKE_SOURCE_DIR}/resources/ldg/ldg.rc ldgResourceScript)
  add_dependencies(${name} bwcc ldgbtn)
endfunction()
