#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh

BUILD=${LEDGORA_TEST_BUILD:-build/test}
# A compiler cache, where the machine has one, makes rebuilds quick.
LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Unity sources of up to eight files parse the Qt and GoogleTest headers far
# less often; the build takes about half the time.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEDGORA_SANITIZE=ON -DLEDGORA_ONLY= \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" </dev/null

# Every fuzz target built with clang and run briefly on its corpus.
bash tools/test_fuzz.sh
bash tools/test_release.sh # the Release configuration too, warnings as errors
