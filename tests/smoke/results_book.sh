#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb keeps its results book when a round is cut short: Spook! is entered,
# a question skipped with F5, and the game is ended mid-round by SIGTERM, then by closing its
# window. Each time the rounds file holds the round, left, and the answers file the skipped question.
set -u
GAME="$1"; CLOSE="$2"; SHOTS="$3"
if [ "${CI:-}" != "true" ] && [ -z "${QB_SMOKE:-}" ]; then
  echo "results book test skipped (set CI=true or QB_SMOKE=1)"; exit 77
fi
GAMEDIR=$(dirname "$GAME")
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
PID=""
fail() { echo "FAIL: $*"; [ -n "$PID" ] && kill -KILL "$PID" 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WORK"; exit 1; }

. "$(dirname "$0")/../x_session.sh"
XVFB=""
start_xvfb "$WORK" "${QB_SMOKE_DISPLAY:-}" || fail "Xvfb did not start"
export SDL_AUDIODRIVER=dummy

# Held long enough for a frame to see them on a busy machine (a shorter tap is not seen by design).
tap_key() { xdotool keydown "$1"; sleep 0.4; xdotool keyup "$1"; sleep 0.4; }
click() { xdotool mousedown 1; sleep 0.3; xdotool mouseup 1; sleep 0.4; }

# way: TERM or close; the round is left either way.
run() {
  local way=$1
  export HOME="$WORK/home-$way"
  mkdir -p "$HOME"
  # Remembered settings: sound on, in a window, a fixed name.
  printf "\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00Ann" > "$HOME/quillbrook_prefs.ini"
  ( cd "$GAMEDIR" && exec "$GAME" ) > "$WORK/$way.txt" 2>&1 &
  PID=$!
  local options gamewin
  # A busy machine (the whole test suite at once) may take its time to open either window.
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 60) || fail "$way: no options window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + 467)) $((Y + 280)) click 1    # "Start >>"
  gamewin=$(wait_window "Quillbrook Rizizer - " 60) || fail "$way: the game did not open"
  sleep 8                                                # the hub's buttons fly in and stop
  move_to 816 597                                        # "Spook!"
  click
  sleep 3
  click                                                  # the tip closed
  sleep 2
  # The question passed over: its line is in the answers file at once (a busy machine may miss
  # a key, so it is pressed again when no line comes).
  local book="$HOME/.local/share/quillbrook/results" try
  for try in 1 2 3; do
    tap_key F5
    for i in $(seq 50); do grep -qs ',skipped'$'\r''$' "$book"/*-answers.csv && break 2; sleep 0.1; done
  done
  import -window root "$SHOTS/results-$way.png"
  kill -0 "$PID" 2>/dev/null || fail "$way: the game ended by itself"
  if [ "$way" = TERM ]; then kill -TERM "$PID"; else "$CLOSE" "$gamewin"; fi
  for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "$way: the game did not end"
  wait "$PID"; local status=$?
  PID=""
  [ "$status" -eq 0 ] || fail "$way: exit code $status"

  local rounds answers skipped
  rounds=$(ls "$book"/*-rounds.csv 2>/dev/null) || fail "$way: no rounds file in $book"
  answers=$(ls "$book"/*-answers.csv 2>/dev/null) || fail "$way: no answers file in $book"
  head -1 "$rounds" | grep -q "^round,started,finished,student,subject,game,outcome,grade,right,wrong,lost,skipped,seconds" ||
    fail "$way: the rounds file has no header row"
  [ "$(wc -l < "$rounds")" -eq 2 ] || fail "$way: not one round: $(cat "$rounds")"
  skipped=$(grep -c ',Ann,[^,]*,5,.*,skipped'$'\r''$' "$answers")
  [ "$skipped" -ge 1 ] && [ "$(wc -l < "$answers")" -eq $(( skipped + 1 )) ] ||
    fail "$way: not only skipped questions: $(cat "$answers")"
  # round,started,finished,student,subject,game,outcome,grade,right,wrong,lost,skipped,seconds
  tail -1 "$rounds" | grep -Eq '^[^,]+,[^,]+,[^,]+,Ann,[^,]+,5,left,,0,0,0,'"$skipped"',[0-9]+'$'\r''$' ||
    fail "$way: the round is not Ann's round of Spook! left after $skipped skips: $(tail -1 "$rounds")"
  [ "$(cut -d, -f1 < "$answers" | tail -1)" = "$(cut -d, -f1 < "$rounds" | tail -1)" ] ||
    fail "$way: the answer is not the round's"
  echo "$way: the round was kept, left, with its skipped question"
}

run TERM
run close

kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "results book test passed"
