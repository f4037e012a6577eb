#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing

build="${DRAVIX_RUN_BUILD_DIR:-$top/build-release}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVIX_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
exec "$build/app/DravixQtApp" "$@"
