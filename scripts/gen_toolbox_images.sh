#!/usr/bin/env bash
# Draws every image of the UI-core's toolbox tables, tool bars and context
# actions (16 x 16, with 32 x 32 "@2x" twins) into coreui/resources/toolbox/,
# which both libraries compile, and lists the items that show their group's
# placeholder because their class is not built yet. Run it again when a
# family of objects is added.
#
#   scripts/gen_toolbox_images.sh
#
# DRAVIX_IMAGES_BUILD_DIR: build folder for the generator (default build-release).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"
dravix_install_missing

build="${DRAVIX_IMAGES_BUILD_DIR:-$top/build-release}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVIX_TESTS=OFF > /dev/null
cmake --build "$build" --target gentoolboximages --parallel "${DRAVIX_JOBS:-$(nproc)}"

# Drawn aside first, so that a failing run leaves the committed images alone
# and a run that succeeds drops images no row names any more.
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT
QT_QPA_PLATFORM=offscreen "$build/scripts/toolboximages/gentoolboximages" "$fresh"
target="$top/coreui/resources/toolbox"
rm -rf "$target"
mkdir -p "$target"
cp -r "$fresh"/. "$target"/
echo "images written to $target"
