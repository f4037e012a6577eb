#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, ASan and UBSan and runs each
# for FUZZ_SECONDS (default 60) on its committed corpus.
#
#   scripts/fuzz.sh [target...]     # every folder of tests/fuzz when none named
#
# FUZZ_JOBS (default: all cores) is how many fuzzers run at once and how many
# compile jobs the build uses. DRAVIX_FUZZ_BUILD_DIR (default build-fuzz) is
# the build folder. Only the *_fuzzer programs are built. Each target's new
# inputs go to <build>/fuzz-work/<target>/corpus, crashes to
# <build>/fuzz-work/<target>/artifacts, its output to
# <build>/fuzz-work/<target>/log. An input that takes a second or more is a
# finding too: libFuzzer writes it as a slow-unit artifact (each one slower
# than the slowest before it), counted in the summary's "slow" column. A
# summary table is printed at the end; the script fails if any target found
# a fault or did not run to its end, and on a slow input too with
# FUZZ_FAIL_SLOW=1 (CI's short pass on a loaded machine only lists them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing

build="${DRAVIX_FUZZ_BUILD_DIR:-$top/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
jobs="${FUZZ_JOBS:-$(nproc)}"

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for d in "$top"/tests/fuzz/*/; do
    [ -f "$d/CMakeLists.txt" ] && targets+=("$(basename "$d")")
  done
fi
for t in "${targets[@]}"; do
  if [ ! -d "$top/tests/fuzz/$t/corpus" ]; then
    echo "fuzz.sh: no target '$t' (tests/fuzz/$t/corpus)" >&2
    exit 2
  fi
done

# Line tables, as in the test build: every fuzz program links the whole core,
# and with full debug information the programs take gigabytes of disk.
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="${DRAVIX_FUZZ_DEBUG_FLAGS:--O1 -g1}" -DDRAVIX_SANITIZE=ON -DDRAVIX_LIBFUZZER=ON \
  -DDRAVIX_TESTS=ON -DDRAVIX_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/%/_fuzzer}"

# The same run-time settings as the tests under CTest.
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES='*.debug=false'
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local name="$1" work="$build/fuzz-work/$1"
  rm -rf "$work/artifacts"
  mkdir -p "$work/corpus" "$work/artifacts"
  # New inputs go to the first folder; the committed corpus is read only.
  local rc attempt
  for attempt in 1 2; do
    rc=0
    rm -f "$work"/artifacts/*
    # An input that takes a minute is a fault of its own (-timeout).
    (cd "$work" && "$build/tests/fuzz/$name/${name}_fuzzer" -max_total_time="$seconds" -timeout=60 -report_slow_units=1 \
       -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
       "$work/corpus" "$top/tests/fuzz/$name/corpus") >"$work/log" 2>&1 || rc=$?
    # The leak checker's own tracer can crash at exit on a busy machine
    # after a run that found nothing: no report of a fault, only its
    # "fatal error". That run is made again, once; anything else stands.
    if [ "$rc" = 0 ] || ! grep -q '^Done [0-9]* runs' "$work/log" \
       || ! grep -q 'LeakSanitizer has encountered a fatal error' "$work/log" \
       || grep -q '==ERROR:\|^SUMMARY:' "$work/log"; then
      break
    fi
    mv "$work/log" "$work/log.tracer-crash"
  done
  echo "$rc" >"$work/status"
}

echo "Fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
printf '%-16s %6s %12s %8s %8s %5s %5s\n' target status executions cov ft new slow
for t in "${targets[@]}"; do
  work="$build/fuzz-work/$t"
  status="$(cat "$work/status" 2>/dev/null || echo '?')"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n1)"
  added="$(sed -n 's/^stat::new_units_added: *//p' "$work/log" | tail -n1)"
  cov="$(grep -o 'cov: [0-9]*' "$work/log" | tail -n1 | cut -d' ' -f2)"
  ft="$(grep -o 'ft: [0-9]*' "$work/log" | tail -n1 | cut -d' ' -f2)"
  slow="$(find "$work/artifacts" -maxdepth 1 -name 'slow-unit-*' 2>/dev/null | wc -l)"
  printf '%-16s %6s %12s %8s %8s %5s %5s\n' "$t" "$status" "${execs:--}" "${cov:--}" "${ft:--}" "${added:--}" "$slow"
  if [ "$status" != 0 ] || [ -z "$execs" ]; then
    failed=1
    echo "---- $t: see $work/log" >&2
    tail -n 40 "$work/log" >&2
  fi
  if [ "$slow" != 0 ]; then
    [ "${FUZZ_FAIL_SLOW:-0}" = 1 ] && failed=1
    echo "---- $t: inputs of a second or more (see $work/log):" >&2
    find "$work/artifacts" -maxdepth 1 -name 'slow-unit-*' >&2
  fi
done
exit "$failed"
