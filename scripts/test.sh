#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer on all cores, and runs every test through CTest;
# then builds without sanitizers, optimized as users run it, and runs every
# test there again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing

build="${DRAVIX_TEST_BUILD_DIR:-$top/build-test}"
# Line tables are enough for the sanitizers' reports and keep each test
# executable (each links the whole core) a fraction of the size;
# DRAVIX_TEST_DEBUG_FLAGS="-O1 -g" gives full debug information for a debugger.
jobs="${DRAVIX_JOBS:-$(nproc)}"
cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="${DRAVIX_TEST_DEBUG_FLAGS:--O1 -g1}" \
  -DDRAVIX_SANITIZE=ON -DDRAVIX_TESTS=ON -DDRAVIX_BENCH=OFF
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
status=0
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
# DRAVIX_DROP_BUILDS=1 (CI's clean clone) removes each build once its tests
# have run, so that the disk holds one build at a time.
drop() { if [ "${DRAVIX_DROP_BUILDS:-0}" = 1 ]; then rm -rf "$1"; fi; }
drop "$build"

# The sanitizers' allocator holds freed memory back and their checks change
# the timing, so a fault that shows only in the optimized build (a freed
# address reused, undefined behaviour the optimizer exploits) passes above.
# Every test runs again in a build configured as a developer's release
# build, so that a compiler cache shared with one (CMAKE_CXX_COMPILER_LAUNCHER)
# hits. (ctest -L optimized there runs the quick subset: the sweep and the
# document's tests.) Line tables are enough to profile it and to read a
# backtrace; full debug information would take three times the disk.
rel="${DRAVIX_REL_TEST_BUILD_DIR:-$top/build-rel-test}"
cmake -S "$top" -B "$rel" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="${DRAVIX_REL_TEST_FLAGS:--O2 -g1 -DNDEBUG}" \
  -DDRAVIX_SANITIZE=OFF -DDRAVIX_TESTS=ON -DDRAVIX_BENCH=OFF
cmake --build "$rel" --parallel "$jobs"
(cd "$rel" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
drop "$rel"
exit "$status"
