#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's tools under Xvfb, as a teacher uses them: a spreadsheet saved by LibreOffice is
# added after its notes are read, and one with a short row is refused with the row named.
set -u
TEACHER="$1"; SHEETS="$2"; SHOTS="$3"
if [ "${CI:-}" != "true" ] && [ -z "${QB_SMOKE:-}" ]; then
  echo "teacher smoke test skipped (set CI=true or QB_SMOKE=1)"; exit 77
fi
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
PID=""
fail() { echo "FAIL: $*"; [ -n "$PID" ] && kill "$PID" 2>/dev/null; kill "$XVFB" 2>/dev/null; rm -rf "$WORK"; exit 1; }

. "$(dirname "$0")/../x_session.sh"
XVFB=""
start_xvfb "$WORK" || fail "Xvfb did not start"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" NO_AT_BRIDGE=1
mkdir -p "$HOME"
PACKS="$XDG_DATA_HOME/quillbrook/subjects"

not_blank() {
  local sd; sd=$(convert "$1" -format "%[fx:standard_deviation]" info: 2>/dev/null)
  awk -v s="${sd:-0}" 'BEGIN { exit !(s > 0.02) }'
}
# Ends the program through its window's close box and waits for it.
close_program() {
  local window; window=$(wait_window "Quillbrook Rizizer: Teacher's tools" 5) || fail "no window to close"
  xdotool windowclose "$window" 2>/dev/null || kill "$PID"
  for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "the teacher's tools did not end"
  wait "$PID"; PID=""
}

# 1. A spreadsheet of 8 questions: its note is shown first, then "Add it" (the default) adds it.
"$TEACHER" "$SHEETS/capitals.ods" > "$WORK/out1.txt" 2>&1 &
PID=$!
wait_window "Quillbrook Rizizer: Teacher's tools" 20 > /dev/null || fail "the window did not open"
NOTES=$(wait_window "Before it is added" 30) || { cat "$WORK/out1.txt"; fail "the spreadsheet's notes were not shown"; }
sleep 0.5
import -window root "$SHOTS/teacher_notes.png"
not_blank "$SHOTS/teacher_notes.png" || fail "the notes look blank"
[ -e "$PACKS/capitals" ] && fail "the spreadsheet was added before its notes were read"
xdotool windowfocus --sync "$NOTES" key Return
# The pack comes into place whole, and its menu entry is written (and synced) just after it.
for i in $(seq 100); do [ -f "$PACKS/capitals/revis05.png" ] && [ -f "$XDG_DATA_HOME/applications/quillbrook-capitals.desktop" ] && break; sleep 0.1; done
[ -f "$PACKS/capitals/q.dat" ] || fail "the spreadsheet was not added"
[ -f "$XDG_DATA_HOME/applications/quillbrook-capitals.desktop" ] || fail "the subject has no menu entry"
sleep 0.5
import -window root "$SHOTS/teacher_added.png"
not_blank "$SHOTS/teacher_added.png" || fail "the window looks blank"
close_program

# 2. A spreadsheet with a short row: refused, and nothing is added.
"$TEACHER" "$SHEETS/short_row.ods" > "$WORK/out2.txt" 2>&1 &
PID=$!
REFUSED=$(wait_window "This subject cannot be added" 30) || { cat "$WORK/out2.txt"; fail "the spreadsheet was not refused"; }
sleep 0.5
import -window root "$SHOTS/teacher_refused.png"
xdotool windowfocus --sync "$REFUSED" key Escape
sleep 0.5
[ -e "$PACKS/short_row" ] && fail "a spreadsheet with errors was added"
close_program

kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "teacher smoke test passed"
