#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real program costs while a child plays: each game in turn left running with no
# input for 20 seconds under Xvfb, its frames presented a second and its share of one core
# (and the X server's, which copies every presented frame into the window), for one or more
# builds in the same run, taking turns so that a busy machine weighs on each alike.
#
#   bench/play_cpu.sh [--seconds 20] [--rounds 3] [--games "1 2 3 4 5"] [--display 99]
#                     [--shots DIR] PROGRAM [PROGRAM...]
#
# e.g. bench/play_cpu.sh --rounds 3 /tmp/main/build/game/quillbrook build/game/quillbrook
#
# Frames are counted with a perf uprobe on SDL_RenderPresent in the process (root and perf
# needed; without them the frames column says n/a). Each run starts the program afresh,
# presses "Start >>", clicks the game's button, types a name, closes the tip and waits a
# second before measuring. Sound: as the environment gives it (no sound card: silent).
set -u
SECONDS_EACH=20
ROUNDS=1
GAMES="1 2 3 4 5"
DISPLAYNUM=99
SHOTS=""
PROGRAMS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) SECONDS_EACH="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    --games) GAMES="$2"; shift 2 ;;
    --display) DISPLAYNUM="${2#:}"; shift 2 ;;
    --shots) SHOTS="$2"; mkdir -p "$SHOTS"; shift 2 ;;
    -*) echo "usage: $0 [--seconds S] [--rounds R] [--games LIST] [--display N] [--shots DIR] PROGRAM..." >&2; exit 2 ;;
    *) PROGRAMS+=("$(readlink -f "$1")"); shift ;;
  esac
done
. "$(dirname "$0")/../tests/x_session.sh"
need_programs "${PROGRAMS[@]}"
need_tools Xvfb xdotool xwininfo xdpyinfo
WORK=$(mktemp -d)
TICK=$(getconf CLK_TCK)
SDL_LIB=$(ldd "${PROGRAMS[0]}" | awk '/libSDL2-2.0/ { print $3 }')

# Places on the hub of the five game buttons.
BUTTON_X=(0 848 878 882 861 816)
BUTTON_Y=(0 227 320 416 511 597)

remove_probe() { [ -n "$PROBE" ] && perf probe -q -d "$PROBE" >/dev/null 2>&1; }
PROBE=""
bench_session "$WORK" "$DISPLAYNUM" remove_probe
if command -v perf >/dev/null && [ -n "$SDL_LIB" ] &&
   perf probe -q -x "$SDL_LIB" --add qb_present=SDL_RenderPresent >/dev/null 2>&1; then
  PROBE=$(perf probe -l 2>/dev/null | awk '/qb_present/ { print $1; exit }')
fi

tap_key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.1; }
click() { xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.2; }

# Program number p playing game n: prints "fps game% x%".
play_once() {
  local p=$1 n=$2 program=${PROGRAMS[$1]} gamewin g0 x0 t0 g1 x1 t1 frames
  rm -rf "$WORK/home"; mkdir -p "$WORK/home"
  ( cd "$(dirname "$program")" && HOME="$WORK/home" exec "$program" ) >"$WORK/out.txt" 2>&1 &
  PID=$!
  start_from_options 30 || { echo "no options window" >&2; return 1; }
  gamewin=$(wait_window "Quillbrook Rizizer - " 30) || { echo "no game window" >&2; return 1; }
  sleep 4                                                # the hub's buttons fly in
  move_to "${BUTTON_X[$n]}" "${BUTTON_Y[$n]}"
  click
  sleep 1
  for k in A n n; do tap_key "$k"; done                  # the name entry
  tap_key Return
  sleep 2
  click                                                  # close the tip
  sleep 1
  [ -n "$SHOTS" ] && import -window "$gamewin" "$SHOTS/game$n-program$((p + 1)).png" 2>/dev/null
  g0=$(ticks "$PID"); x0=$(ticks "$XVFB"); t0=$(date +%s.%N)
  if [ -n "$PROBE" ]; then
    frames=$(perf stat -x, -e "$PROBE" -p "$PID" -- sleep "$SECONDS_EACH" 2>&1 | awk -F, '/qb_present/ { print $1 }')
  else
    sleep "$SECONDS_EACH"; frames=""
  fi
  g1=$(ticks "$PID"); x1=$(ticks "$XVFB"); t1=$(date +%s.%N)
  stop_program "$PID"
  PID=""
  awk -v g=$(( g1 - g0 )) -v x=$(( x1 - x0 )) -v t0="$t0" -v t1="$t1" -v hz="$TICK" -v f="${frames:-}" \
    'BEGIN { s = t1 - t0; printf "%s %.1f %.1f", (f == "" ? "n/a" : sprintf("%.1f", f / s)), 100 * g / hz / s, 100 * x / hz / s }'
}

printf "load before: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-5s %-6s %-60s %8s %8s %8s\n" "round" "game" "program" "frames/s" "game %" "X %"
for r in $(seq "$ROUNDS"); do
  for n in $GAMES; do
    # Take turns: each round starts with a different program.
    count=${#PROGRAMS[@]}
    for i in $(seq 0 $(( count - 1 ))); do
      p=$(( (i + r - 1) % count ))
      result=$(play_once "$p" "$n") || exit 1
      read -r fps g x <<<"$result"
      printf "%-5s %-6s %-60s %8s %8s %8s\n" "$r" "$n" "${PROGRAMS[$p]}" "$fps" "$g" "$x"
    done
  done
done
printf "load after: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
