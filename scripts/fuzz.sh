#!/usr/bin/env bash
# Runs the fuzz programs (fuzz/*_fuzz.cpp), each for SECONDS (default 30), several at a time, from
# seed corpora made of our own data. Builds the fuzz tree (clang, AddressSanitizer, UBSan and
# libFuzzer: `cmake --preset fuzz`) when it is not there. The corpus each program grows is kept in
# build/fuzz/corpus/<program>, so that longer runs go on where the last one stopped; a crashing
# input is kept in build/fuzz/findings/<program>/ and the run fails.
#
#   scripts/fuzz.sh                 # every program for 30 s
#   scripts/fuzz.sh 600             # every program for ten minutes
#   scripts/fuzz.sh 3600 tables     # one program for an hour
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
jobs=${FUZZ_JOBS:-$(( $(nproc 2>/dev/null || echo 4) / 2 ))}
[ "$jobs" -ge 1 ] || jobs=1

if [ ! -f build/fuzz/build.ninja ]; then
  cmake --preset fuzz
fi
cmake --build build/fuzz -j "$(nproc 2>/dev/null || echo 4)" --target fuzz_all

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do
    name=$(basename "$f" _fuzz.cpp)
    programs+=("$name")
  done
fi

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
python3 fuzz/make_corpus.py "$seeds"

run_one() {
  local name=$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1 log=build/fuzz/logs/$1.log
  mkdir -p "$corpus" "$findings" build/fuzz/logs
  local seedDir="$seeds/$name"
  [ -d "$seedDir" ] || seedDir=$(mktemp -d)
  if ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seedDir" > "$log" 2>&1; then
    echo "fuzz $name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${seconds} s, no finding"
  else
    echo "fuzz $name: FAILED; see $log and $findings/" >&2
    tail -40 "$log" >&2
    return 1
  fi
}

failed=0
running=0
pids=()
for name in "${programs[@]}"; do
  run_one "$name" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
