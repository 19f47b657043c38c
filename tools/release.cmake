# The Release configuration that CI proves free of warnings
# (tools/test_release.sh) and that the run and benchmark commands build:
# cmake -C tools/release.cmake ...
set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
# Unity sources per target: far fewer parses of the Qt headers.
set(CMAKE_UNITY_BUILD ON CACHE BOOL "" FORCE)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 0 CACHE STRING "" FORCE)
