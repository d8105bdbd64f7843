#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real program costs the machine while the screen stands still, and in a game:
# its share of one core over 20 seconds each on the settled hub, on a settled notepad page
# (the first revision page) and in game 1, drawn the usual way (frames identical to the last
# one are not drawn again) and with every frame drawn (QB_DRAW_EVERY_FRAME=1), in the same run.
#
#   bench/idle_cpu.sh [--game build/game/quillbrook] [--display 99] [--seconds 20] [--rounds 1]
#                     [--shots DIR]
#
# It starts its own Xvfb, presses "Start >>" in the options window and drives the game with
# xdotool. It plays a copy of the game's subject whose every right answer is 1 (blue): on
# "Spook!" it finds the blue coffin in a capture of the window and opens it, twice, and the
# second right answer opens the first revision page. A click closes the page, Escape leads to
# the hub and the pointer goes to "Jump!" for game 1. --shots keeps a capture of each state.
# Figures are user + system time of the game process from /proc, and of the X server beside
# it (the X server copies every presented frame into the window).
# Sound: as the environment gives it (no sound card: SDL finds no device and stays silent).
set -u
GAME=build/game/quillbrook
DISPLAYNUM=99
SECONDS_EACH=20
ROUNDS=1
SHOTS=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) GAME="$2"; shift 2 ;;
    --display) DISPLAYNUM="${2#:}"; shift 2 ;;
    --seconds) SECONDS_EACH="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    --shots) SHOTS="$2"; mkdir -p "$SHOTS"; shift 2 ;;
    *) echo "usage: $0 [--game PROGRAM] [--display N] [--seconds S] [--rounds R] [--shots DIR]" >&2; exit 2 ;;
  esac
done
. "$(dirname "$0")/../tests/x_session.sh"
need_tools Xvfb xdotool xwininfo xdpyinfo import convert
GAME=$(readlink -f "$GAME")
need_programs "$GAME"
GAMEDIR=$(dirname "$GAME")
WORK=$(mktemp -d)
TICK=$(getconf CLK_TCK)

# The game's own subject, with every right answer moved to 1 (blue); line 3 of each block of
# eight (title, question, right answer, four answers, blank) holds it.
cp -r "$GAMEDIR/subject" "$WORK/blue"
awk '(NR - 1) % 8 == 2 { sub(/^[0-9]+/, "1") } { print }' \
  "$GAMEDIR/subject/q.dat" > "$WORK/blue/q.dat"

bench_session "$WORK" "$DISPLAYNUM"

tap_key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.1; }
click() { xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.2; }
shot() { [ -n "$SHOTS" ] && import -window "$GAMEWIN" "$SHOTS/$1.png" 2>/dev/null; return 0; }
# The position (0..3) of the blue coffin: the one whose middle is bluest in a capture of the
# window. Coffin V's left edge is 12 + 250 V; its body covers y 290..390 however it bobs.
blue_coffin() {
  import -window "$GAMEWIN" "$WORK/coffins.png" 2>/dev/null
  local best=0 bestScore=-9 v score
  for v in 0 1 2 3; do
    score=$(convert "$WORK/coffins.png" -crop "60x100+$(( 112 + 250 * v ))+290" +repage \
      -format "%[fx:mean.b-(mean.r+mean.g)/2]" info:)
    if awk -v a="$score" -v b="$bestScore" 'BEGIN { exit !(a > b) }'; then best=$v; bestScore=$score; fi
  done
  echo "$best"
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
  local every=$1 gamewin
  rm -rf "$WORK/home"; mkdir -p "$WORK/home"
  ( cd "$GAMEDIR" && HOME="$WORK/home" QB_DRAW_EVERY_FRAME="$every" exec "$GAME" "$WORK/blue" ) >"$WORK/out.txt" 2>&1 &
  PID=$!
  start_from_options 30 || { echo "no options window" >&2; return 1; }
  GAMEWIN=$(wait_window "Quillbrook Rizizer - " 30) || { echo "no game window" >&2; return 1; }
  sleep 6                                                # the hub's buttons fly in and stop
  local hub page game v
  shot "hub-$every"
  hub=$(measure)
  move_to 816 597                                        # "Spook!"
  click
  sleep 1
  for k in A n n; do tap_key "$k"; done                  # the name entry
  tap_key Return
  sleep 2
  click                                                  # close the tip
  for answer in 1 2; do
    sleep 1
    v=$(blue_coffin)
    move_to $(( 142 + 250 * v )) 330
    click
    sleep 8                                              # the countdown runs out
  done
  sleep 4                                                # the revision page settles
  shot "page-$every"
  page=$(measure)
  click                                                  # close the revision page
  sleep 1
  xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
  sleep 4
  move_to 848 227                                        # "Jump!"
  click
  sleep 2
  click                                                  # close the tip
  sleep 1
  shot "game-$every"
  game=$(measure)
  stop_program "$PID"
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
  printf "%-34s game %5s  X %5s   game %5s  X %5s\n" "settled revision page" "$p" "$px" "$P" "$PX"
  printf "%-34s game %5s  X %5s   game %5s  X %5s\n" "game 1" "$g" "$gx" "$G" "$GX"
done
