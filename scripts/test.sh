#!/usr/bin/env bash
# Builds Bistro and runs every test: the debug build with warnings as errors, then the engine's
# tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 4)

cmake --preset debug -DBISTRO_WERROR=ON
cmake --build --preset debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

cmake --preset asan -DBISTRO_WERROR=ON
cmake --build build/asan -j "$jobs" --target engine_tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -L engine
