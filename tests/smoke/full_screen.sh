#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen on a 1920 x 1080 display with no window manager, as in a kiosk or thin-client
# session: the game's window covers the whole display, the 1024 x 768 surface is stretched to
# 1440 x 1080 between two black bands, and a click where a game button is drawn starts that game.
set -u
GAME="$1"; SHOTS="$2"
if [ "${CI:-}" != "true" ] && [ -z "${QB_SMOKE:-}" ]; then
  echo "full screen test skipped (set CI=true or QB_SMOKE=1)"; exit 77
fi
GAMEDIR=$(dirname "$GAME")
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
PID=""
fail() { echo "FAIL: $*"; [ -n "$PID" ] && kill "$PID" 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WORK"; exit 1; }

. "$(dirname "$0")/../x_session.sh"
XVFB=""
XVFB_SCREEN=1920x1080x24 start_xvfb "$WORK" || fail "Xvfb did not start"
export SDL_AUDIODRIVER=dummy HOME="$WORK/home"
mkdir -p "$HOME"
# Remembered settings: sound on, full screen, the parent gives the name "Ann".
printf "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00Ann" > "$HOME/quillbrook_prefs.ini"

# The letterboxed surface: 768 rows stretched to 1080, centred across 1920 columns.
SCALE_NUM=1080; SCALE_DEN=768; LEFT=240
screen_x() { echo $(( LEFT + $1 * SCALE_NUM / SCALE_DEN )); }
screen_y() { echo $(( $1 * SCALE_NUM / SCALE_DEN )); }
# Mean brightness (0..1) of a rectangle of the screen: x y width height, in screen pixels.
brightness() {
  convert "$WORK/screen.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -format "%[fx:mean]" info:
}
# Share (0..1) of the pixels of a rectangle darker than a quarter of full brightness.
dark_share() {
  convert "$WORK/screen.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -threshold 25% -format "%[fx:1-mean]" info:
}
capture() { import -window root "$WORK/screen.png" 2>/dev/null; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

( cd "$GAMEDIR" && exec "$GAME" ) > "$WORK/out.txt" 2>&1 &
PID=$!
OPTIONS=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 30) || fail "the options window did not open"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$OPTIONS")"
xdotool mousemove $((X + 467)) $((Y + 280)) click 1    # "Start >>"
GAMEWIN=$(wait_window "Quillbrook Rizizer - " 30) || fail "the game window did not open"

# 1. The window covers the display.
sleep 1
GEOMETRY=$(xwininfo -id "$GAMEWIN")
WX=$(echo "$GEOMETRY" | awk '/Absolute upper-left X/ { print $4 }')
WY=$(echo "$GEOMETRY" | awk '/Absolute upper-left Y/ { print $4 }')
WW=$(echo "$GEOMETRY" | awk '/Width:/ { print $2 }')
WH=$(echo "$GEOMETRY" | awk '/Height:/ { print $2 }')
echo "game window: ${WW}x${WH} at ${WX},${WY}"
[ "$WX,$WY,$WW,$WH" = "0,0,1920,1080" ] || fail "the full-screen window is ${WW}x${WH} at ${WX},${WY}, not the display's 1920x1080"

# 2. The hub, letterboxed: its sky is up once the pictures are loaded (the spinner turns on black).
for i in $(seq 120); do
  capture
  below 0.3 "$(brightness "$(screen_x 40)" "$(screen_y 40)" 100 100)" && break
  sleep 0.5
done
sleep 3   # the buttons fly to their places
capture
cp "$WORK/screen.png" "$SHOTS/full_screen_hub.png"
below 0.3 "$(brightness "$(screen_x 40)" "$(screen_y 40)" 100 100)" || fail "the hub's upper left corner is not shown"
below 0.3 "$(brightness "$(screen_x 900)" "$(screen_y 700)" 100 60)" || fail "the hub's lower right corner is not shown"
below "$(brightness 0 0 $LEFT 1080)" 0.01 || fail "the left band is not black"
below "$(brightness $((1920 - LEFT)) 0 $LEFT 1080)" 0.01 || fail "the right band is not black"

# 3. A click where "Blast!" is drawn starts game 2, out in dark space. The captured pointer is
# pushed to the surface's top left corner, then moved by the screen distance to the button.
for i in $(seq 60); do xdotool mousemove_relative -- -40 -30; sleep 0.01; done
sleep 0.2
# "Blast!" is button 2, drawn round (877, 320) of the surface.
move_by $(( $(screen_x 877) - LEFT )) "$(screen_y 320)"
sleep 0.3
capture
cp "$WORK/screen.png" "$SHOTS/full_screen_pointer.png"
xdotool mousedown 1; sleep 0.1; xdotool mouseup 1
sleep 3
capture
cp "$WORK/screen.png" "$SHOTS/full_screen_game.png"
# The band above the question panel is sky on the hub and in games 1, 3 and 4 (about a tenth of
# it dark: outlines), but mostly dark space in game 2, even with the tip bubble over it.
DARK=$(dark_share "$LEFT" "$(screen_y 40)" 1440 "$(screen_y 300)")
echo "dark share of the band above the panel after the click: $DARK"
below 0.35 "$DARK" || fail "the click on \"Blast!\" did not start game 2 (the sky is not space)"
kill -0 "$PID" 2>/dev/null || fail "the game ended by itself"

kill -TERM "$PID"
for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$PID" 2>/dev/null && fail "the game did not end on SIGTERM"
wait "$PID"; STATUS=$?
PID=""
[ "$STATUS" -eq 0 ] || fail "exit code $STATUS"
kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "full screen test passed: the display covered, letterboxed, and a click on a game button starts it"
