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

# Adds every subfolder of the current folder that has a CMakeLists.txt, or
# only those named in LEDGORA_ONLY when it is set (a developer's narrow build).
set(LEDGORA_ONLY "" CACHE STRING "Build only these test and benchmark folders (empty: all)")
function(ledgora_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(LEDGORA_ONLY AND NOT child IN_LIST LEDGORA_ONLY)
      continue()
    endif()
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# ledgora_add_frame_test(NAME SOURCES ...): a test of LDG's windows on the
# real frame, headless: the started program with a pinned clock and year
# files (tests/shell and tests/cashbook fixtures), LDG's resources, and the
# two libraries it loads beside it.
function(ledgora_add_frame_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  if(NOT TARGET ldgprogram)
    return()
  endif()
  ledgora_add_test(${name}
    SOURCES ${CMAKE_SOURCE_DIR}/tests/shell/ShellFixture.h ${CMAKE_SOURCE_DIR}/tests/shell/ShellFixture.cpp
            ${CMAKE_SOURCE_DIR}/tests/cashbook/CashBookFixture.h ${CMAKE_SOURCE_DIR}/tests/cashbook/CashBookFixture.cpp
            ${T_SOURCES}
    LIBS ldgprogram ldgtesting)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell ${CMAKE_SOURCE_DIR}/tests/cashbook)
  ledgora_add_resources(${name} ${CMAKE_SOURCE_DIR}/resources/ldg/ldg.rc ldgResourceScript)
  add_dependencies(${name} bwcc ldgbtn)
endfunction()
