#!/usr/bin/env bash
# Builds Bistro and runs every check (CI runs exactly this):
#   1. the debug build with warnings as errors, every test with CTest;
#   2. the test programs again under AddressSanitizer and UBSan (clang, the fuzz tree), all but the
#      long end-to-end days listed below;
#   3. each fuzz program for a short fixed time (scripts/fuzz.sh; FUZZ_SECONDS, default 20);
#   4. the random-play soak over a few dozen seeds (SOAK_LEVELS, default 24).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset debug -DBISTRO_WERROR=ON
cmake --build --preset debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

cmake --preset fuzz
cmake --build build/fuzz -j "$jobs"
# Sanitized, a test runs five to twenty times as long as in the debug build; these long days of
# play (the debug run above has them) would take CI past its time. SANITIZE_ALL=1 runs them too.
long_days='^test_app$|^test_tools_player$|^test_menus_hub$|^test_levelplay_(events|tutorial_first_level)$'
long_days+='|^test_e2e_(tutorial|big_events|upgrade|level|first_hour|kitchen|events|replay)$'
skip=()
[ "${SANITIZE_ALL:-0}" = 1 ] || skip=(-E "$long_days")
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs" "${skip[@]}"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

build/debug/tools/tool_soak --levels "${SOAK_LEVELS:-24}" --jobs "$jobs" --quiet
