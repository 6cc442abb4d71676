#!/usr/bin/env bash
# Builds Bistro and runs every check (CI runs exactly this):
#   1. the debug build with warnings as errors, every test with CTest;
#   2. every test program again under AddressSanitizer and UBSan (clang, the fuzz tree, built at -O1
#      with frame pointers: several times as fast as -O0 under the sanitizers, which catch the same);
#      the long programs run as several CTest entries each (tests/CMakeLists.txt), side by side;
#   3. each fuzz program for a short fixed time (scripts/fuzz.sh; FUZZ_SECONDS, default 20);
#   4. the random-play soak over a few dozen seeds (SOAK_LEVELS, default 24).
# JOBS (default: the number of cores) is how many compiles and tests run at a time.
# Each stage prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

started=$SECONDS
stage_done() {
  echo "== $1: $((SECONDS - started)) s (total $SECONDS s)"
  started=$SECONDS
}

cmake --preset debug -DBISTRO_WERROR=ON
cmake --build --preset debug -j "$jobs"
stage_done "debug build"
ctest --test-dir build/debug --output-on-failure -j "$jobs"
stage_done "debug tests"

cmake --preset fuzz
cmake --build build/fuzz -j "$jobs"
stage_done "sanitized build"
# A leak, a bad access or undefined behaviour ends the test program, and so fails its entry.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs"
stage_done "sanitized tests"

FUZZ_JOBS=${FUZZ_JOBS:-$jobs} bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
stage_done "fuzz"

build/debug/tools/tool_soak --levels "${SOAK_LEVELS:-24}" --jobs "$jobs" --quiet
stage_done "soak"
