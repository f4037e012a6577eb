#!/usr/bin/env bash
# Writes pictures of the editor's dialogs and pages into out/dialog-shots/
# (or the folder given) for a look by eye: a check by eye, not a test; CTest
# and CI never run it. It builds the dialogshots tool in the test build that
# scripts/test.sh configures.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${DRAVIX_TEST_BUILD_DIR:-$top/build-test}"
out="${1:-$top/out/dialog-shots}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "no test build in $build: run scripts/test.sh first" >&2
  exit 1
fi
cmake --build "$build" --parallel "${DRAVIX_JOBS:-$(nproc)}" --target dialogshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0" \
  "$build/tests/shots/dialogshots" "$out"
