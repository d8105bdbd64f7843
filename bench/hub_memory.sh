#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real program keeps in memory on the still hub, for one or more builds in the same
# run, taking turns: its resident size after it has stood on the hub for a while, and what
# that is made of, read from /proc/PID/smaps:
#   heap       the C heap: the pictures on a software renderer, the game's own state
#   LLVM       libLLVM's pages, touched while the software renderer built its pixel programs;
#              clean pages of a file, shared by every process that maps it
#   GTK        GTK and librsvg pages still mapped (the options window's libraries)
#   anonymous  other private mappings (threads' stacks, large blocks kept outside the heap)
#   private    pages this process alone has written: what one more child costs the machine
#   PSS        resident size with each shared page divided among the processes sharing it
#
#   bench/hub_memory.sh [--seconds 10] [--rounds 1] [--display 98] PROGRAM [PROGRAM...]
#
# e.g. bench/hub_memory.sh --rounds 2 /tmp/main/build/game/quillbrook build/game/quillbrook
#
# Each run starts the program afresh under its own Xvfb, presses "Start >>" in the options
# window and waits on the hub (the buttons fly in, then the hub stands still).
set -u
SECONDS_EACH=10
ROUNDS=1
DISPLAYNUM=98
PROGRAMS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) SECONDS_EACH="$2"; shift 2 ;;
    --rounds) ROUNDS="$2"; shift 2 ;;
    --display) DISPLAYNUM="${2#:}"; shift 2 ;;
    -*) echo "usage: $0 [--seconds S] [--rounds R] [--display N] PROGRAM..." >&2; exit 2 ;;
    *) PROGRAMS+=("$(readlink -f "$1")"); shift ;;
  esac
done
. "$(dirname "$0")/../tests/x_session.sh"
need_programs "${PROGRAMS[@]}"
need_tools Xvfb xdotool xwininfo xdpyinfo
WORK=$(mktemp -d)

bench_session "$WORK" "$DISPLAYNUM"

# Sums smaps' lines in MiB, by the kind of mapping each belongs to.
breakdown() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : ""; next }
    /^Rss:/ {
      rss += $2
      if (name == "[heap]") heap += $2
      else if (name ~ /libLLVM/) llvm += $2
      else if (name ~ /libgtk|libgdk|librsvg/) gtk += $2
      else if (name == "") anon += $2
    }
    /^Pss:/ { pss += $2 }
    /^Private_Dirty:/ { priv += $2 }
    END {
      m = 1024
      printf "%.1f %.1f %.1f %.1f %.1f %.1f %.1f", rss / m, heap / m, llvm / m, gtk / m, anon / m, priv / m, pss / m
    }' "/proc/$1/smaps"
}

# Program number p on the hub: prints the breakdown.
measure_once() {
  local program=${PROGRAMS[$1]} figures
  rm -rf "$WORK/home"; mkdir -p "$WORK/home"
  ( cd "$(dirname "$program")" && HOME="$WORK/home" exec "$program" ) >"$WORK/out.txt" 2>&1 &
  PID=$!
  start_from_options 30 || { echo "no options window" >&2; return 1; }
  wait_window "Quillbrook Rizizer - " 30 >/dev/null || { echo "no game window" >&2; return 1; }
  sleep "$SECONDS_EACH"
  figures=$(breakdown "$PID")
  stop_program "$PID"
  PID=""
  echo "$figures"
}

printf "%-5s %-50s %9s %7s %7s %7s %9s %8s %7s  (MiB)\n" \
  "round" "program" "resident" "heap" "LLVM" "GTK" "anonymous" "private" "PSS"
for r in $(seq "$ROUNDS"); do
  count=${#PROGRAMS[@]}
  for i in $(seq 0 $(( count - 1 ))); do
    p=$(( (i + r - 1) % count ))
    result=$(measure_once "$p") || exit 1
    read -r rss heap llvm gtk anon priv pss <<<"$result"
    printf "%-5s %-50s %9s %7s %7s %7s %9s %8s %7s\n" "$r" "${PROGRAMS[$p]}" "$rss" "$heap" "$llvm" "$gtk" "$anon" "$priv" "$pss"
  done
done
