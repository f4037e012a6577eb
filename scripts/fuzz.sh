#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a while
# (FUZZ_SECONDS, default 60) on a copy of its corpus. New crashes are left in
# the build folder; fix them and add the input to the target's corpus.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing
build="${DRAVIX_FUZZ_BUILD_DIR:-$top/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DDRAVIX_SANITIZE=ON -DDRAVIX_LIBFUZZER=ON
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for f in $(find "$build/tests/fuzz" -type f -executable -name '*_fuzzer' | sort); do
  name="$(basename "$f" _fuzzer)"
  work="$build/fuzz-work/$name"; mkdir -p "$work"
  cp -n "$top/tests/fuzz/$name/corpus/"* "$work/" 2>/dev/null || true
  echo "== $name"
  (cd "$build" && "$f" -max_total_time="${FUZZ_SECONDS:-60}" "$work")
done
