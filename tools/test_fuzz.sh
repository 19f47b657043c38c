#!/usr/bin/env bash
# Builds the cores and every fuzz target (fuzz/*Fuzz.cpp) with clang and
# libFuzzer (address and undefined sanitizers), then runs all targets side by
# side for LEDGORA_FUZZ_SECONDS each (default 15) on their corpora. A crash,
# a sanitizer report or a leak fails the run; its input is kept in
# build/fuzz/findings/<Target>/. New inputs the runs find go to a scratch
# folder, never into fuzz/corpus. A long campaign: see README, "Fuzzing and trials".
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${LEDGORA_FUZZ_BUILD:-build/fuzz}
SECONDS_EACH=${LEDGORA_FUZZ_SECONDS:-15}
JOBS=${LEDGORA_FUZZ_JOBS:-$(nproc)}

LAUNCHER=()
if command -v ccache >/dev/null; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CXX=clang++ CC=clang cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEDGORA_FUZZ=ON \
  -DLEDGORA_TESTS=OFF -DLEDGORA_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="$BUILD/findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$findings"

run_one() {
  local target=$1 name
  set -uo pipefail
  name=$(basename "$target")
  mkdir -p "$scratch/$name" "$findings/$name"
  if "$target" "$scratch/$name" "fuzz/corpus/$name" -max_total_time="$SECONDS_EACH" -timeout=10 \
       -rss_limit_mb=1024 -artifact_prefix="$findings/$name/" -print_final_stats=1 \
       >"$findings/$name.log" 2>&1; then
    echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$name.log" | grep -o '[0-9]*$') runs, no finding"
    rmdir "$findings/$name"
  else
    echo "$name: FAULT, see $findings/$name.log"
    tail -n 30 "$findings/$name.log"
    return 1
  fi
}

export -f run_one
export SECONDS_EACH findings scratch
# Side by side, JOBS at a time; xargs fails when any run failed.
printf '%s\n' "$BUILD"/bin/fuzz/*Fuzz | xargs -P "$JOBS" -n 1 bash -c 'run_one "$0"'
