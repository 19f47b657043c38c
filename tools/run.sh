#!/usr/bin/env bash
# Builds LDG, prepares a demo installation in the emulated PC unless an
# installation is there, and starts LDG. The PC's root is LEDGORA_ROOT, by
# default ~/.local/share/ledgora, the program's own default. The first run on
# a fresh machine installs packages and builds LDG (Release, as CI proves it
# in tools/test_release.sh): several minutes; later runs start at once.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." >&2
  echo "No display found. Start LDG on a virtual display instead:" >&2
  echo "    xvfb-run -a bash tools/run.sh" >&2
  exit 2
fi
echo "[1/4] Checking the packages LDG needs (missing ones are installed) ..."
bash tools/deps.sh
BUILD=${LEDGORA_RUN_BUILD:-build/run}
LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
echo "[2/4] Building LDG in $BUILD (the first build takes a few minutes) ..."
cmake -S . -B "$BUILD" -G Ninja -C tools/release.cmake -DLEDGORA_TESTS=OFF -DLEDGORA_BENCH=OFF \
  "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --target ldg invoria_standin -j"$(nproc)"
export LEDGORA_ROOT="${LEDGORA_ROOT:-$HOME/.local/share/ledgora}"
echo "[3/4] Preparing the demo installation ..."
bash tools/demo_install/prepare.sh "$BUILD/bin"
echo "[4/4] Starting LDG ..."
exec "$BUILD/bin/ldg"
