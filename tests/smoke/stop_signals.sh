#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb ends through its own shutdown, with exit code 0, when the system
# asks it to stop: SIGTERM in a window and in full screen, SIGINT in a window.
set -u
GAME="$1"; SHOTS="$2"
if [ "${CI:-}" != "true" ] && [ -z "${QB_SMOKE:-}" ]; then
  echo "stop signal test skipped (set CI=true or QB_SMOKE=1)"; exit 77
fi
GAMEDIR=$(dirname "$GAME")
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
PID=""
fail() { echo "FAIL: $*"; [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WORK"; exit 1; }

# QB_SMOKE_DISPLAY names a display number to use; otherwise Xvfb picks a free one.
. "$(dirname "$0")/../x_session.sh"
XVFB=""
start_xvfb "$WORK" "${QB_SMOKE_DISPLAY:-}" || fail "Xvfb did not start"
export SDL_AUDIODRIVER=dummy


# mode: 1 window, 0 full screen; signal name; name of the screenshot
run() {
  local windowed=$1 sig=$2 shot=$3
  export HOME="$WORK/home-$shot"
  mkdir -p "$HOME"
  # Remembered settings: sound on, the mode, the student types a name.
  printf "\x00\x00\x00\x00\x0${windowed}\x00\x00\x00\x01\x00\x00\x00" > "$HOME/quillbrook_prefs.ini"
  ( cd "$GAMEDIR" && exec "$GAME" ) > "$WORK/$shot.txt" 2>&1 &
  PID=$!
  local options
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 20) || fail "$shot: no options window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + 467)) $((Y + 280)) click 1    # "Start >>"
  wait_window "Quillbrook Rizizer - " 30 >/dev/null || fail "$shot: the game did not open"
  sleep 4   # pictures loaded, the hub running
  import -window root "$SHOTS/$shot.png"
  kill -0 "$PID" 2>/dev/null || fail "$shot: the game ended by itself"
  kill -"$sig" "$PID"
  for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "$shot: the game did not end on SIG$sig"
  wait "$PID"; local status=$?
  PID=""
  [ "$status" -eq 0 ] || fail "$shot: exit code $status on SIG$sig"
  echo "$shot: SIG$sig ended the game with exit code 0"
}

# While the options window waits for the parent, a stop closes it as its close box would.
export HOME="$WORK/home-options"
mkdir -p "$HOME"
( cd "$GAMEDIR" && exec "$GAME" ) > "$WORK/options.txt" 2>&1 &
PID=$!
wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 20 >/dev/null || fail "options: no options window"
sleep 0.5
kill -TERM "$PID"
for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && fail "options: the options window did not end on SIGTERM"
wait "$PID"; STATUS=$?
PID=""
[ "$STATUS" -eq 0 ] || fail "options: exit code $STATUS on SIGTERM"
xwininfo -root -tree | grep -qF '"Quillbrook Rizizer - ' && fail "options: the game opened after all"
echo "options window: SIGTERM ended the program with exit code 0"

run 1 TERM window-term
run 0 TERM fullscreen-term
run 1 INT window-int
run 0 INT fullscreen-int

kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "stop signal test passed"
