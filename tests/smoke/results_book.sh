#!/bin/bash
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

tap_key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.2; }
click() { xdotool mousedown 1; sleep 0.12; xdotool mouseup 1; sleep 0.3; }
# The captured pointer stops at the surface's edges: pushed far up and left it is at (0, 0).
move_to() {
  local i dx=$1 dy=$2 sx sy
  for i in $(seq 30); do xdotool mousemove_relative -- -40 -30; sleep 0.01; done
  sleep 0.2
  while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
    sx=$(( dx > 8 ? 8 : dx )); sy=$(( dy > 8 ? 8 : dy ))
    xdotool mousemove_relative -- "$sx" "$sy"; sleep 0.02
    dx=$(( dx - sx )); dy=$(( dy - sy ))
  done
}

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
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 20) || fail "$way: no options window"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + 367)) $((Y + 250)) click 1    # "Start >>"
  gamewin=$(wait_window "Quillbrook Rizizer - " 30) || fail "$way: the game did not open"
  sleep 6                                                # the hub's buttons fly in and stop
  move_to 816 597                                        # "Spook!"
  click
  sleep 2
  click                                                  # the tip closed
  sleep 1
  tap_key F5                                             # the question passed over
  sleep 1
  import -window root "$SHOTS/results-$way.png"
  kill -0 "$PID" 2>/dev/null || fail "$way: the game ended by itself"
  if [ "$way" = TERM ]; then kill -TERM "$PID"; else "$CLOSE" "$gamewin"; fi
  for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "$way: the game did not end"
  wait "$PID"; local status=$?
  PID=""
  [ "$status" -eq 0 ] || fail "$way: exit code $status"

  local book="$HOME/.local/share/quillbrook/results"
  local rounds answers
  rounds=$(ls "$book"/*-rounds.csv 2>/dev/null) || fail "$way: no rounds file in $book"
  answers=$(ls "$book"/*-answers.csv 2>/dev/null) || fail "$way: no answers file in $book"
  head -1 "$rounds" | grep -q "^round,started,finished,student,subject,game,outcome,grade,right,wrong,lost,skipped,seconds" ||
    fail "$way: the rounds file has no header row"
  [ "$(wc -l < "$rounds")" -eq 2 ] || fail "$way: not one round: $(cat "$rounds")"
  # round,started,finished,student,subject,game,outcome,grade,right,wrong,lost,skipped,seconds
  tail -1 "$rounds" | grep -Eq '^[^,]+,[^,]+,[^,]+,Ann,[^,]+,5,left,,0,0,0,1,[0-9]+'$'\r''$' ||
    fail "$way: the round is not Ann's round of Spook! left after one skip: $(tail -1 "$rounds")"
  tail -1 "$answers" | grep -q ',Ann,[^,]*,5,.*,skipped'$'\r''$' || fail "$way: no skipped question: $(cat "$answers")"
  [ "$(cut -d, -f1 < "$answers" | tail -1)" = "$(cut -d, -f1 < "$rounds" | tail -1)" ] ||
    fail "$way: the answer is not the round's"
  echo "$way: the round was kept, left, with its skipped question"
}

run TERM
run close

kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "results book test passed"
