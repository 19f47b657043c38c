#!/usr/bin/env bash
# Builds the Release configuration with warnings as errors: the deliverables,
# the tools and the benchmarks, since the optimiser finds faults that the
# Debug build does not warn about. One unity translation unit per target keeps
# it quick. The run command (tools/run.sh) and the benchmark command of README
# build exactly this configuration; the tests are compiled, with warnings as
# errors too, by the sanitizer build of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${LEDGORA_RELEASE_BUILD:-build/release}
LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
echo "Release build (warnings are errors) in $BUILD ..."
start=$SECONDS
cmake -S . -B "$BUILD" -G Ninja -C tools/release.cmake -DLEDGORA_TESTS=OFF -DLEDGORA_BENCH=ON \
  -DLEDGORA_ONLY= "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" -- -k 0
echo "Release build done in $((SECONDS - start)) s."
