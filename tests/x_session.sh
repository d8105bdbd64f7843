# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program under Xvfb (tests and benchmarks).
#
# start_xvfb WORKDIR [DISPLAY_NUMBER]: starts Xvfb, sets XVFB (its process) and DISPLAY.
# Without a number Xvfb picks a free display itself and says which, so scripts running side
# by side never share one. It must not reset when a game closes, or the next start can find
# no display. XVFB_SCREEN gives another screen size (default 1280x1024x24). Returns 1 when the
# display does not come up.
start_xvfb() {
  local screen="${XVFB_SCREEN:-1280x1024x24}"
  if [ -n "${2:-}" ]; then
    Xvfb ":$2" -noreset -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
    XVFB=$!
    export DISPLAY=":$2"
  else
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    XVFB=$!
    local i
    for i in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || return 1
    export DISPLAY=":$(cat "$1/display")"
  fi
  for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# wait_window TITLE SECONDS: prints the id of the first window whose title starts with TITLE,
# waiting up to SECONDS for it; returns 1 when none comes. xwininfo reads the title as the
# desktop shows it (_NET_WM_NAME), which SDL and GTK set.
wait_window() {
  local id="" i
  for i in $(seq $(( $2 * 10 ))); do
    id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1" | head -1 | awk '{print $1}')
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Processor time a process has used so far, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# The captured pointer stops at the surface's edges: pushed far up and left it is at (0, 0),
# a place known for certain however the moves before were taken in.
move_to() {
  local i
  for i in $(seq 30); do xdotool mousemove_relative -- -40 -30; sleep 0.01; done
  sleep 0.2
  move_by "$1" "$2"
}
move_by() {   # dx dy in steps of 8 pixels (the pointer is captured: relative movement)
  local dx=$1 dy=$2 sx sy
  while [ "$dx" -ne 0 ] || [ "$dy" -ne 0 ]; do
    sx=$(( dx > 8 ? 8 : (dx < -8 ? -8 : dx) )); sy=$(( dy > 8 ? 8 : (dy < -8 ? -8 : dy) ))
    xdotool mousemove_relative -- "$sx" "$sy"; sleep 0.02
    dx=$(( dx - sx )); dy=$(( dy - sy ))
  done
}

# stop_program PID: asks the program to end, ends it after 3 s if it has not, and reaps it.
stop_program() {
  local i
  kill "$1" 2>/dev/null
  for i in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# start_from_options SECONDS: waits up to SECONDS for the options window and presses its
# "Start >>", which sits in the bottom-right corner whatever the window's size; returns 1 when
# no window comes.
start_from_options() {
  local options WINDOW X Y WIDTH HEIGHT SCREEN
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" "$1") || return 1
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + WIDTH - 53)) $((Y + HEIGHT - 20)) click 1
}

# need_tools TOOL...: ends the script with a message when a tool is missing.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
  done
}

# need_programs PROGRAM...: ends the script with a message when none is named or one cannot
# be run.
need_programs() {
  [ $# -gt 0 ] || { echo "name at least one program" >&2; exit 2; }
  local p
  for p in "$@"; do [ -x "$p" ] || { echo "no program at $p" >&2; exit 2; }; done
}

# bench_session WORKDIR DISPLAY_NUMBER [HOOK]: starts Xvfb on that display or ends the script;
# when the script ends, the program whose process is in PID is stopped, HOOK (a function) is
# run, Xvfb is ended and WORKDIR removed.
bench_session() {
  start_xvfb "$1" "$2" || { echo "Xvfb did not start on :$2" >&2; exit 2; }
  PID=""
  BENCH_WORK=$1
  BENCH_HOOK=${3:-}
  trap end_bench_session EXIT
}
end_bench_session() {
  [ -n "$PID" ] && stop_program "$PID"
  [ -n "$BENCH_HOOK" ] && "$BENCH_HOOK"
  kill "$XVFB" 2>/dev/null
  rm -rf "$BENCH_WORK"
}
