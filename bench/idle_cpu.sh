#!/bin/bash
# What the real program costs the machine while the screen stands still, and in a game:
# its share of one core over 20 seconds each on the settled hub, on a settled notepad page
# and in game 1, drawn the usual way (frames identical to the last one are not drawn again)
# and with every frame drawn (QB_DRAW_EVERY_FRAME=1), in the same run.
#
#   bench/idle_cpu.sh [--game build/game/quillbrook] [--display 99] [--seconds 20] [--rounds 1]
#
# It starts its own Xvfb, presses "Start >>" in the options window and drives the game with
# xdotool: F5 twenty times ends the round, so the report card (a notepad page like a revision
# page: the paper, a multiplied page picture and text) stands still on the hub; a click
# closes it, the pointer goes to "Jump!", a name is typed and the tip is closed for game 1.
# Figures are user + system time of the game process from /proc, and of the X server beside
# it (the X server copies every presented frame into the window).
# Sound: as the environment gives it (no sound card: SDL finds no device and stays silent).
set -u
GAME=build/game/quillbrook
DISPLAYNUM=99
SECONDS_EACH=20
ROUNDS=1
while [ $# -gt 0 ]; do
  case "$1" in
    --game) GAME="$2"; shift 2 ;;
    --display) DISPLAYNUM="${2#:}"; shift 2 ;;
    --seconds) SECONDS_EACH="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    *) echo "usage: $0 [--game PROGRAM] [--display N] [--seconds S] [--rounds R]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
GAME=$(readlink -f "$GAME")
[ -x "$GAME" ] || { echo "no program at $GAME" >&2; exit 2; }
GAMEDIR=$(dirname "$GAME")
WORK=$(mktemp -d)
TICK=$(getconf CLK_TCK)

Xvfb ":$DISPLAYNUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=":$DISPLAYNUM"
for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
PID=""
cleanup() {
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
    kill "$PID" 2>/dev/null
    for i in $(seq 30); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$PID" 2>/dev/null
  fi
  kill "$XVFB" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

wait_window() {   # start of the window's title, seconds -> window id
  local id=""
  for i in $(seq $(( $2 * 10 ))); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1" | head -1 | awk '{print $1}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
tap_key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.1; }
click() { xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.2; }
move_by() {   # dx dy in steps of 8 pixels (the pointer is captured: relative movement)
  local dx=$1 dy=$2 sx sy
  while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
    sx=$(( dx > 8 ? 8 : (dx < -8 ? -8 : dx) )); sy=$(( dy > 8 ? 8 : (dy < -8 ? -8 : dy) ))
    xdotool mousemove_relative -- "$sx" "$sy"; sleep 0.02
    dx=$(( dx - sx )); dy=$(( dy - sy ))
  done
}
# Share of one core used by the game and by the X server over the measuring time: "game% x%".
measure() {
  local g0 x0 t0 g1 x1 t1
  g0=$(ticks "$PID"); x0=$(ticks "$XVFB"); t0=$(date +%s.%N)
  sleep "$SECONDS_EACH"
  g1=$(ticks "$PID"); x1=$(ticks "$XVFB"); t1=$(date +%s.%N)
  awk -v g=$(( g1 - g0 )) -v x=$(( x1 - x0 )) -v t0="$t0" -v t1="$t1" -v hz="$TICK" \
    'BEGIN { s = t1 - t0; printf "%.1f %.1f", 100 * g / hz / s, 100 * x / hz / s }'
}

# One run of the program: prints "hub% hubx% page% pagex% game% gamex%".
run_once() {
  local every=$1 options gamewin
  rm -rf "$WORK/home"; mkdir -p "$WORK/home"
  ( cd "$GAMEDIR" && HOME="$WORK/home" QB_DRAW_EVERY_FRAME="$every" exec "$GAME" ) >"$WORK/out.txt" 2>&1 &
  PID=$!
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 30) || { echo "no options window" >&2; return 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + 367)) $((Y + 250)) click 1    # "Start >>"
  gamewin=$(wait_window "Quillbrook Rizizer - " 30) || { echo "no game window" >&2; return 1; }
  sleep 6                                                # the hub's buttons fly in and stop
  local hub page game
  hub=$(measure)
  for i in $(seq 20); do tap_key F5; done                # the twentieth question ends the round
  sleep 6                                                # the notepad slides in and settles
  page=$(measure)
  click                                                  # close the report card
  sleep 1
  move_by 336 -157                                       # from the centre onto "Jump!"
  click
  sleep 1
  for k in A n n; do tap_key "$k"; done
  tap_key Return
  sleep 2
  click                                                  # close the tip
  sleep 1
  game=$(measure)
  kill "$PID" 2>/dev/null
  for i in $(seq 30); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
  PID=""
  echo "$hub $page $game"
}

printf "%-34s %-20s %-20s\n" "$SECONDS_EACH s each, % of one core" "unchanged not drawn" "every frame drawn"
for r in $(seq "$ROUNDS"); do
  on=$(run_once 0) || exit 1
  off=$(run_once 1) || exit 1
  read -r h hx p px g gx <<<"$on"
  read -r H HX P PX G GX <<<"$off"
  printf "%-34s game %5s  X %5s   game %5s  X %5s\n" "settled hub" "$h" "$hx" "$H" "$HX"
  printf "%-34s game %5s  X %5s   game %5s  X %5s\n" "settled notepad page (report card)" "$p" "$px" "$P" "$PX"
  printf "%-34s game %5s  X %5s   game %5s  X %5s\n" "game 1" "$g" "$gx" "$G" "$GX"
done
