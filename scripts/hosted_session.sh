#!/usr/bin/env bash
# A scripted hosted session on a virtual X display, for a check by eye; not
# part of CI. Through scripts/run.sh it starts the program on the stand-in
# SDK, opens the "多边形" pop-up tool bar of the maths tab, takes the
# rectangle, draws it on the page, types a line of Chinese text, saves, and
# checks what came back: the saved document is read with the core (nlfdump)
# and must hold the text and the rectangle, the preview must be a picture
# with content, and a second session must open the saved document.
# Screenshots of every step go to the output folder's shots/.
#
#   scripts/hosted_session.sh
#
# Settings taken from the environment:
#   DRAVIX_SESSION_OUTPUT  output folder (default out/hosted-session)
#   DRAVIX_SESSION_TEXT    the line typed (default "数学课本：长方形 ABC")
#   DRAVIX_CHECK_BUILD_DIR build with tests that holds nlfdump (default
#                          build-test when it exists, else build-check)
#   DRAVIX_RUN_BUILD_DIR   passed on to run.sh
# The pointer positions are offsets in the program's window measured on the
# virtual screen's default resolution (the bars scale with it; the bottom
# bar's buttons are placed from the window's lower right); the typing goes
# through xdotool with no input method, which sends each character as its
# keysym.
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

out="${DRAVIX_SESSION_OUTPUT:-$top/out/hosted-session}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
shots="$out/shots"
rm -rf "$shots" "$out/reload"
mkdir -p "$shots"
text="${DRAVIX_SESSION_TEXT:-数学课本：长方形 ABC}"
step=0

shot() {
  step=$((step + 1))
  local file
  file="$shots/$(printf '%02d' "$step")-$1.png"
  import -window root "$file"
  echo "screenshot: $file"
}

fail() {
  echo "hosted_session: $*" >&2
  exit 1
}

# Starts run.sh in the background and waits for the program's window;
# sets app_pid, win_x and win_y.
start_session() {
  local log="$1"
  shift
  DRAVIX_RUN_OUTPUT="$session_out" "$here/run.sh" "$@" > "$log" 2>&1 &
  app_pid=$!
  local win=""
  # The first run builds the program; give it time.
  for _ in $(seq 1 1800); do
    kill -0 "$app_pid" 2>/dev/null || fail "the session ended before its window showed (see $log)"
    win="$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$win" ] && break
    sleep 0.5
  done
  [ -n "$win" ] || fail "no window after 15 minutes (see $log)"
  # Let the start content load (the shell loads it half a second after start).
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$win")"
  win_x=$X
  win_y=$Y
  win_w=$WIDTH
  win_h=$HEIGHT
}

# Pointer actions at offsets in the window.
at() { xdotool mousemove $((win_x + $1)) $((win_y + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.7; }

wait_exit() {
  for _ in $(seq 1 40); do
    kill -0 "$app_pid" 2>/dev/null || return 0
    sleep 0.25
  done
  fail "the program did not close"
}

# --- the session: draw, type, save ----------------------------------------------
session_out="$out"
start_session "$out/session.log"
shot started

click 260 119            # the "多边形" group of the maths tab
shot popup-open
click 249 190            # its first item, "长方形" (the rectangle, class 100)
shot rectangle-armed

at 86 220
xdotool mousedown 1
for i in $(seq 1 8); do
  at $((86 + i * 30)) $((220 + i * 20))
  sleep 0.05
done
shot rectangle-dragging
xdotool mouseup 1
sleep 0.5
shot rectangle-placed

click 686 450            # an empty place of the page: the caret goes to the text
xdotool type --delay 60 "$text"
sleep 0.6
shot text-typed

click $((win_w - 106)) $((win_h - 57))   # "保存修改"
wait_exit
shot saved

# --- what came back ---------------------------------------------------------------
for f in document.nlf preview.png imgData.txt data.txt calls.log; do
  [ -s "$out/$f" ] || fail "the save handed back no $f"
done
grep -q NotifyNewData "$out/calls.log" || fail "the stand-in saw no NotifyNewData"
cp "$out/document.nlf" "$shots/saved.nlf"
cp "$out/preview.png" "$shots/preview.png"

check="${DRAVIX_CHECK_BUILD_DIR:-}"
if [ -z "$check" ]; then
  if [ -f "$top/build-test/CMakeCache.txt" ]; then check="$top/build-test"; else check="$top/build-check"; fi
fi
if [ ! -f "$check/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$check" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
cmake --build "$check" --target nlfdump > /dev/null
# A sanitizer build reports the platform plugin's allocations at exit.
dump="$(ASAN_OPTIONS=detect_leaks=0 "$check/tests/core/shapes/nlfdump" "$shots/saved.nlf" | grep -E '^(text|object):')"
echo "$dump"
grep -qF "text: $text" <<< "$dump" || fail "the saved document does not hold the typed text"
grep -q "^object: front class 100 " <<< "$dump" || fail "the saved document holds no rectangle"

colours="$(identify -format '%k' "$shots/preview.png")"
[ "$colours" -gt 1 ] || fail "the preview is blank"
echo "preview: $shots/preview.png ($(identify -format '%wx%h' "$shots/preview.png"), $colours colours)"

# --- the saved document opens again ---------------------------------------------------
session_out="$out/reload"
mkdir -p "$session_out"
start_session "$out/reload.log" "$shots/saved.nlf"
shot reloaded
click $((win_w - 296)) $((win_h - 57))   # "放弃并关闭": hands back nothing
wait_exit
echo "hosted_session: all steps done; look at the screenshots in $shots"
