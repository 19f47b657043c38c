#!/usr/bin/env bash
# Builds LDG, prepares a demo installation in its own root unless one exists
# (LEDGORA_ROOT, by default ~/.local/share/ledgora-demo) and starts LDG.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." >&2
  echo "No display found. Start LDG on a virtual display instead:" >&2
  echo "    xvfb-run -a bash tools/run.sh" >&2
  exit 2
fi
bash tools/deps.sh
BUILD=${LEDGORA_RUN_BUILD:-build/run}
LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDGORA_TESTS=OFF -DLEDGORA_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --target ldg invoria_standin -j"$(nproc)"
export LEDGORA_ROOT="${LEDGORA_ROOT:-$HOME/.local/share/ledgora-demo}"
bash tools/demo_install/prepare.sh "$BUILD/bin"
exec "$BUILD/bin/ldg"
