#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs every one of them.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing
build="${DRAVIX_BENCH_BUILD_DIR:-$top/build-bench}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVIX_TESTS=OFF -DDRAVIX_BENCH=ON
cmake --build "$build" --parallel "${DRAVIX_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
find "$build/bench" -type f -executable -name 'bench_*' | sort | while read -r b; do
  echo "== $(basename "$b")"
  "$b"
done
