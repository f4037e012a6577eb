#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer on all cores, and runs every test through CTest.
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
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 600
