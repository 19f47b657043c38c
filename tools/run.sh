#!/usr/bin/env bash
# Builds LDG and starts it with a ready demo installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
BUILD=build/run
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDGORA_TESTS=OFF -DLEDGORA_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
if [[ ! -x "$BUILD/bin/ldg" ]]; then
  echo "Das Programm LDG ist noch nicht gebaut: es kommt mit der Programm-Shell."
  echo "(LDG is not part of this build yet; run 'bash tools/test.sh' for the tests.)"
  exit 1
fi
