#!/usr/bin/env bash
# Builds the program and starts a hosted session on the stand-in platform SDK.
#
#   scripts/run.sh [document]
#
# document: a native document file the stand-in hands out as the start
# content (none: the editor opens its empty document). What the program
# hands back on save or discard, with the stand-in's call log, goes to the
# output folder, printed at start. Settings taken from the environment:
#   DRAVIX_RUN_BUILD_DIR   build folder (default build-release)
#   DRAVIX_RUN_OUTPUT      output folder (default out/session)
#   DRAVIX_JOBS            parallel build jobs (default: all cores)
#   ZORSDK_USER_ID, ZORSDK_USER_NICKNAME, ZORSDK_NO_INIT_DATA, ZORSDK_PUSH,
#   ZORSDK_PUSH_DOCUMENT   passed on to the stand-in as they are
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing

if [ "$#" -gt 1 ]; then
  echo "usage: scripts/run.sh [document]" >&2
  exit 2
fi

build="${DRAVIX_RUN_BUILD_DIR:-$top/build-release}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVIX_TESTS=OFF
cmake --build "$build" --parallel "${DRAVIX_JOBS:-$(nproc)}"

sdk="$build/app/libzorsdk.so"
out="${DRAVIX_RUN_OUTPUT:-$top/out/session}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
# Each session starts with an empty output folder, so what is there is its own.
rm -f "$out/calls.log" "$out/data.txt" "$out/imgData.txt" "$out/document.nlf" "$out/preview.png"

if [ "$#" -eq 1 ]; then
  if [ ! -f "$1" ]; then
    echo "run.sh: no such document: $1" >&2
    exit 2
  fi
  ZORSDK_DOCUMENT="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  export ZORSDK_DOCUMENT
else
  unset ZORSDK_DOCUMENT
fi
export ZORSDK_OUTPUT_DIR="$out"
export ZORSDK_USER_ID="${ZORSDK_USER_ID:-T0001}"
export ZORSDK_USER_NICKNAME="${ZORSDK_USER_NICKNAME:-teacher}"

echo "Stand-in SDK: $sdk"
echo "Output folder: $out"
exec "$build/app/DravixQtApp" --formula-tools "--zor-sdk-path=\"$sdk\""
