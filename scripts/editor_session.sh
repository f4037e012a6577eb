#!/usr/bin/env bash
# A scripted session of the editor program DravixQtEditor on a virtual X
# display, for a check by eye; not part of CI (tests/app/editor runs the
# same steps headless). It opens a document named on the command line,
# types a line of Chinese, draws a text frame from the 排版 menu (插入文字框),
# saves it with 另存为 under a new name typed without its extension (the
# dialog adds the flavour's), and opens the saved document again; then it
# shows the window once more on a screen of 800 x 600. The whole run is
# repeated at scale 2. Screenshots of every step go to the output folder's
# shots/; the saved documents are read back with the core (nlfdump).
#
#   scripts/editor_session.sh
#
# Settings taken from the environment:
#   DRAVIX_SESSION_OUTPUT  output folder (default out/editor-session)
#   DRAVIX_SESSION_TEXT    the line typed (default "数学课本：圆与三角形")
#   DRAVIX_EDITOR_BUILD_DIR build that holds DravixQtEditor and nlfdump
#                          (default build-test when it exists, else
#                          build-check, made with the tests)
# The pointer positions are offsets in the window, at scale 1, measured on
# the program's own layout (menu bar, two tool-bar rows, the toolbox strip);
# the typing goes through xdotool with no input method, which sends each
# character as its keysym.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/.." && pwd)"
# shellcheck source=deps.sh
source "$here/deps.sh"

if [ -z "${DRAVIX_SESSION_DISPLAY:-}" ]; then
  dravix_install_missing
  dravix_install_session_tools
  export DRAVIX_SESSION_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$0" "$@"
fi

out="${DRAVIX_SESSION_OUTPUT:-$top/out/editor-session}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
shots="$out/shots"
rm -rf "$shots"
mkdir -p "$shots"
text="${DRAVIX_SESSION_TEXT:-数学课本：圆与三角形}"

build="${DRAVIX_EDITOR_BUILD_DIR:-}"
if [ -z "$build" ]; then
  if [ -f "$top/build-test/CMakeCache.txt" ]; then build="$top/build-test"; else build="$top/build-check"; fi
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
cmake --build "$build" --target DravixQtEditor nlfdump > /dev/null
editor="$build/app/editor/DravixQtEditor"
nlfdump="$build/tests/core/shapes/nlfdump"
# A sanitizer build reports the platform plugin's allocations at exit.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "editor_session: $*" >&2
  exit 1
}

step=0
shot() {
  step=$((step + 1))
  local file
  file="$shots/$(printf '%02d' "$step")-$1.png"
  import -window root "$file"
  echo "screenshot: $file"
}

# Starts the editor in the background and waits for its window; sets
# app_pid, win_x and win_y.
start_editor() {
  local log="$1"
  shift
  # From the output folder: the editor keeps its recent-files list in the
  # working directory.
  (cd "$out" && exec "$editor" "$@") > "$log" 2>&1 &
  app_pid=$!
  local win=""
  for _ in $(seq 1 120); do
    kill -0 "$app_pid" 2>/dev/null || fail "the editor ended before its window showed (see $log)"
    win="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$win" ] && break
    sleep 0.5
  done
  [ -n "$win" ] || fail "no window after a minute (see $log)"
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  win_x=$X
  win_y=$Y
}

stop_editor() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}

# Pointer actions at offsets in the window, given at scale 1.
at() { xdotool mousemove $((win_x + $1 * scale)) $((win_y + $2 * scale)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.7; }

# A lesson to start from: the core writes one in the platform's flavour.
lesson="$out/lesson.nlf"
rm -f "$lesson"
cmake --build "$build" --target tst_editorsession > /dev/null
DRAVIX_SESSION_LESSON="$lesson" QT_QPA_PLATFORM=offscreen "$build/tests/app/editor/tst_editorsession" > "$out/lesson.log" 2>&1 \
  || fail "the headless session failed (see $out/lesson.log)"
[ -s "$lesson" ] || fail "no lesson written"

session() {
  scale="$1"
  export QT_SCALE_FACTOR="$scale"
  local saved="$out/saved-x$scale.nlf"
  rm -f "$saved"

  start_editor "$out/session-x$scale.log" "$lesson"
  shot "x$scale-opened"

  click 600 200                       # into the page: the caret goes to the text
  xdotool key End
  xdotool type --delay 60 "$text"
  sleep 0.6
  shot "x$scale-typed"

  click 205 11                        # the 排版 menu
  shot "x$scale-typeset-menu"
  xdotool key Up Up Return            # from the bottom: 数学模式, then 插入文字框
  sleep 0.5
  at 450 300
  xdotool mousedown 1
  for i in $(seq 1 8); do
    at $((450 + i * 25)) $((300 + i * 12))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
  xdotool type --delay 60 "课文"
  sleep 0.5
  shot "x$scale-frame"

  click 15 11                         # the 文件 menu
  xdotool key a                       # 另存为(&A): the save dialog asks for a name
  sleep 1.5
  shot "x$scale-save-dialog"
  xdotool type --delay 20 "${saved%.nlf}"
  xdotool key Return
  sleep 1.5
  shot "x$scale-saved"
  stop_editor
  [ -s "$saved" ] || fail "nothing was saved at scale $scale"

  local dump
  dump="$("$nlfdump" "$saved" | grep -E '^(text|object):' || true)"
  echo "$dump"
  grep -qF "$text" <<< "$dump" || fail "the saved document does not hold the typed text (scale $scale)"
  grep -q "^object: front class 989 " <<< "$dump" || fail "the saved document holds no text frame (scale $scale)"

  start_editor "$out/reload-x$scale.log" "$saved"
  shot "x$scale-reopened"
  stop_editor
}

session 1
session 2

# The window on a small screen.
unset QT_SCALE_FACTOR
if [ -z "${DRAVIX_SESSION_SMALL:-}" ]; then
  export DRAVIX_SESSION_SMALL=1
  xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" bash -c '
    cd "$2" || exit 1
    "$0" "$1" > "$2/small.log" 2>&1 & pid=$!
    sleep 5; import -window root "$3/$(printf "%02d" $4)-small-screen.png"; kill $pid; wait $pid || true' \
    "$editor" "$out/saved-x1.nlf" "$out" "$shots" $((step + 1))
  echo "screenshot: $shots/$(printf '%02d' $((step + 1)))-small-screen.png"
fi
echo "editor_session: all steps done; look at the screenshots in $shots"
