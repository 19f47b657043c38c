#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need,
# but only those that are missing. Non-interactive; needs root or sudo.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev libgl-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core poppler-utils
  xvfb xauth xdotool x11-apps
  # a small window manager for the test of the saved window placement
  twm
  python3
  # libFuzzer runs of fuzz/ (tools/test_fuzz.sh)
  clang libclang-rt-14-dev
  # Real readers of the dBase export in the tests, and GDAL's writer of
  # tables for the import tests.
  python3-dbfread gdal-bin
  # Printing on the desktop's queues (libcups) and its tests' private CUPS scheduler
  cups cups-client libcups2-dev printer-driver-cups-pdf
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
