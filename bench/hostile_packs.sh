#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What hostile subject packs cost the programs that read them: for each pack, the wall time and
# peak memory (maximum resident set, /usr/bin/time %M) of `quillbrook-pack check`, of
# `quillbrook-pack install`, of the real game started on it (the pack as its subject/, through
# the options window's "Start >>" under Xvfb, until the hub or the game's message box shows),
# and, for the question files, of F6 pressed in game 1 while a good pack plays and q.dat is
# replaced by the hostile one (until the message box shows, or the game has read the file; then
# the game's share of a core with the new question on the board).
#
#   bench/hostile_packs.sh [--build build] [--display 98] [--limit 60] [--only PACK] [--shots DIR]
#
# --shots keeps a capture of the screen where each game run ends up (PACK-start.png,
# PACK-f6.png).
#
# Every run is cut off after --limit seconds; a run that needed it is marked "CUT OFF". A game
# that does not end on SIGTERM is marked "NO STOP". Sound: none (SDL's dummy driver).
set -u
BUILD=build
DISPLAYNUM=98
LIMIT=60
ONLY=""
SHOTS=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --display) DISPLAYNUM="${2#:}"; shift 2 ;;
    --limit) LIMIT="$2"; shift 2 ;;
    --only) ONLY="$2"; shift 2 ;;
    --shots) SHOTS=$(readlink -f "$2"); mkdir -p "$SHOTS"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--display N] [--limit SECONDS] [--only PACK] [--shots DIR]" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool xwininfo xdpyinfo /usr/bin/time timeout truncate mkfifo; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done
BUILD=$(readlink -f "$BUILD")
GAME="$BUILD/game/quillbrook"
TOOL="$BUILD/tools/pack/quillbrook-pack"
FONT="$BUILD/game/Helv20.tf"
GOOD="$BUILD/subjects/science"
for f in "$GAME" "$TOOL" "$FONT" "$GOOD/q.dat"; do [ -e "$f" ] || { echo "no $f: build first" >&2; exit 2; }; done
WORK=$(mktemp -d)
chmod 755 "$WORK"
# Permission bits count only for a user other than root: the tools then run as nobody.
AS_USER=()
[ "$(id -u)" = 0 ] && AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

. "$(dirname "$0")/../tests/x_session.sh"
start_xvfb "$WORK" "$DISPLAYNUM" || { echo "Xvfb did not start on :$DISPLAYNUM" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy
PID=""
cleanup() {
  if [ -n "$PID" ]; then
    for p in $(pgrep -P "$PID"); do kill -9 "$p" 2>/dev/null; done
    kill -9 "$PID" 2>/dev/null
  fi
  kill "$XVFB" 2>/dev/null
  chmod -R u+rwx "$WORK" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

questions() {   # N small questions
  awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "Q\r\nWhat is %d?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n", i }'
}

# The hostile files: make_file KIND PATH. Each replaces one file of a good pack.
make_file() {
  rm -f "$2"
  case "$1" in
    good) cp "$GOOD/$(basename "$2")" "$2" ;;
    fifo) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    loop) ln -s "$(basename "$2")" "$2" ;;
    sparse) questions 30 > "$2"; truncate -s 2G "$2" ;;
    padded) { questions 30; head -c $((8 * 1024 * 1024 - 8000)) /dev/zero; } > "$2" ;;
    many) questions 400000 | head -c $((8 * 1024 * 1024 - 64)) > "$2" ;;
    longline) { printf 'Q\r\n'; head -c $((8 * 1024 * 1024 - 64)) /dev/zero | tr '\0' 'a'; printf '\r\n1\r\nA\r\nB\r\nC\r\nD\r\n'; } > "$2" ;;
    longword) { printf 'Q\r\n'; head -c $((4 * 1024 * 1024)) /dev/zero | tr '\0' 'a'; printf ' '; head -c $((4 * 1024 * 1024 - 64)) /dev/zero | tr '\0' 'b'; printf '\r\n1\r\nA\r\nB\r\nC\r\nD\r\n'; } > "$2" ;;
    bigpicture) head -c $((16 * 1024 * 1024 + 1)) /dev/urandom > "$2" ;;
  esac
}

# The packs: NAME KIND FILE (FILE "-" spoils the folder itself). The good pack (the science
# pack as built) gives the figures to compare with.
PACKS="good-pack good q.dat
fifo-picture fifo revis01.png
fifo-questions fifo q.dat
zero-questions zero q.dat
loop-picture loop revis02.png
no-search-folder folder -
sparse-2G-questions sparse q.dat
zero-padded-questions padded q.dat
many-questions many q.dat
8MiB-question-line longline q.dat
8MiB-words-question longword q.dat
oversized-picture bigpicture subject.png
setuid-666-files modes -
escape-names escapes -
font-inside font -"

make_pack() {   # NAME KIND FILE -> prints the pack's folder
  local dir="$WORK/packs/$1/pack"
  mkdir -p "$dir"; cp "$GOOD"/* "$dir/"
  case "$2" in
    folder) chmod 600 "$dir" ;;
    modes) chmod 666 "$dir/q.dat"; chmod 4755 "$dir/revis01.png" ;;
    escapes) local odd="$WORK/packs/$1/$(printf '\033[2J\033]0;owned\007')"; mv "$dir" "$odd"; dir="$odd" ;;
    font) cp "$FONT" "$dir/Helv20.tf" ;;
    *) make_file "$2" "$dir/$3" ;;
  esac
  chmod -R a+rX "$WORK/packs/$1" 2>/dev/null
  [ "$2" = folder ] && chmod 600 "$dir"
  printf '%s' "$dir"
}

# measured LABEL COMMAND...: runs it cut off after LIMIT seconds; prints "seconds peak-MB note".
measured() {
  local out="$WORK/time.txt" status note=""
  shift
  /usr/bin/time -o "$out" -f "%e %M" timeout -s KILL "$LIMIT" "$@" >"$WORK/run.log" 2>&1
  status=$?
  [ "$status" = 137 ] && note="CUT OFF"
  [ -s "$out" ] || echo "$LIMIT 0" > "$out"
  read -r secs kb < <(tail -1 "$out")
  printf '%6.2f s %7.1f MB %s' "$secs" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "${note:-exit $status}"
}

# A game folder beside the build's: its own program copy (so its subject/ is the pack's), the
# build's pictures, sounds and font.
game_folder() {   # PACK -> prints the folder
  local g="$WORK/game-$RANDOM"
  mkdir -p "$g"
  cp "$GAME" "$g/quillbrook"
  for f in graph audio Helv20.tf; do ln -s "$BUILD/game/$f" "$g/$f"; done
  ln -s "$1" "$g/subject"
  printf '%s' "$g"
}

# Presses "Start >>" once the options window is up; false when it does not come (the game may
# have stopped before it with a message box).
press_start() {
  local options i
  for i in $(seq 300); do
    options=$(xwininfo -root -tree 2>/dev/null | grep -F '"Quillbrook Learning Rizizer - Parent & Teachers Panel"' | head -1 | awk '{print $1}')
    [ -n "$options" ] && break
    xwininfo -root -tree 2>/dev/null | grep -qF '"Error"' && return 1
    kill -0 "$PID" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -n "$options" ] || return 1
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$options")"
  xdotool mousemove $((X + 467)) $((Y + 280)) mousedown 1; sleep 0.1; xdotool mouseup 1   # "Start >>"
}

since() { awk -v t="$1" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - t }'; }

# Waits for an "Error" box, or for the game's window to stand 4 seconds without one (the
# pictures and the questions are read after the window opens); prints what came and when.
wait_outcome() {   # SECONDS
  local t0 i ids shown=""
  t0=$(date +%s.%N)
  for i in $(seq $(( $1 * 10 ))); do
    ids=$(xwininfo -root -tree 2>/dev/null)
    if grep -qF '"Error"' <<<"$ids"; then echo "message box after $(since "$t0") s"; return 0; fi
    if [ -z "$shown" ] && grep -qF '"Quillbrook Rizizer - ' <<<"$ids"; then shown=$(since "$t0"); fi
    if [ -n "$shown" ] && awk -v s="$shown" -v n="$(since "$t0")" 'BEGIN { exit !(n - s > 4) }'; then
      echo "hub after $shown s"; return 0
    fi
    kill -0 "$PID" 2>/dev/null || { echo "the game ended"; return 0; }
    sleep 0.1
  done
  echo "NOTHING after $1 s"
}

# The game's share of one core over 5 seconds.
cpu_share() {
  local game t0 t1 hz
  game=$(pgrep -P "$PID" | head -1); hz=$(getconf CLK_TCK)
  [ -n "$game" ] || { echo "-"; return; }
  t0=$(awk '{print $14 + $15}' "/proc/$game/stat" 2>/dev/null || echo 0)
  sleep 5
  t1=$(awk '{print $14 + $15}' "/proc/$game/stat" 2>/dev/null || echo 0)
  awk -v d=$(( t1 - t0 )) -v hz="$hz" 'BEGIN { printf "%.0f%%", 100 * d / hz / 5 }'
}

shot() { [ -n "$SHOTS" ] && import -window root "$SHOTS/$1.png" 2>/dev/null; return 0; }

tap_key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.1; }
click() { xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.2; }
# Into game 1 from the hub, with the question of the pack on the blackboard: the pointer is
# captured, so it goes to the surface's corner first and then to "Jump!" (848, 227).
enter_game() {
  local i
  for i in $(seq 30); do xdotool mousemove_relative -- -40 -30; sleep 0.01; done
  for i in $(seq 106); do xdotool mousemove_relative -- 8 0; sleep 0.005; done
  for i in $(seq 28); do xdotool mousemove_relative -- 0 8; sleep 0.005; done
  click; sleep 1
  for k in A n n; do tap_key "$k"; done
  tap_key Return; sleep 2
  click; sleep 1   # the tip
}

# Ends the game as a logout would (SIGTERM, which its frame loop and message box answer) and
# notes when it does not end within 5 seconds. PID is /usr/bin/time; the game is its child.
stop_game() {
  local i box game
  game=$(pgrep -P "$PID" | head -1)
  box=$(xwininfo -root -tree 2>/dev/null | grep -F '"Error"' | head -1 | awk '{print $1}')
  [ -n "$box" ] && xdotool windowfocus --sync "$box" key Return 2>/dev/null
  [ -n "$game" ] && kill -TERM "$game" 2>/dev/null
  for i in $(seq 50); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  STOPNOTE=""
  if kill -0 "$PID" 2>/dev/null; then
    STOPNOTE="NO STOP"
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  fi
  wait "$PID" 2>/dev/null
  PID=""
}

# The game on a pack: "Start >>", then the hub or the box; with a question file of the pack,
# game 1 with its question on the board, and the game's share of a core there.
game_start() {   # PACK PLAY -> prints "outcome, peak"
  local g home outcome
  g=$(game_folder "$1"); home="$WORK/home-$RANDOM"; mkdir -p "$home"; chmod 777 "$home"
  ( cd "$g" && HOME="$home" exec /usr/bin/time -o "$WORK/gametime.txt" -f "%e %M" "${GAME_USER[@]}" ./quillbrook ) >"$WORK/game.log" 2>&1 &
  PID=$!
  if press_start; then outcome=$(wait_outcome 30); else outcome=$(wait_outcome 10); fi
  if [ "$2" = play ] && [[ "$outcome" == hub* ]]; then enter_game; outcome="$outcome, game 1 $(cpu_share) CPU"; fi
  shot "$3-start"
  stop_game
  read -r secs kb < <(tail -1 "$WORK/gametime.txt" 2>/dev/null || echo "0 0")
  printf '%-40s %7.1f MB %s' "$outcome" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$STOPNOTE"
}

# F6 with the hostile question file while a good pack plays.
game_f6() {   # KIND -> prints "outcome | MB"
  local g home outcome pack="$WORK/f6-$RANDOM"
  mkdir -p "$pack"; cp "$GOOD"/* "$pack/"
  g=$(game_folder "$pack"); home="$WORK/home-$RANDOM"; mkdir -p "$home"
  ( cd "$g" && HOME="$home" exec /usr/bin/time -o "$WORK/gametime.txt" -f "%e %M" ./quillbrook ) >"$WORK/game.log" 2>&1 &
  PID=$!
  press_start && wait_outcome 30 >/dev/null
  enter_game   # F6 in game 1, where the new question goes straight onto the board
  make_file "$1" "$pack/q.dat"
  local win; win=$(wait_window "Quillbrook Rizizer - " 5)
  xdotool windowfocus "$win" 2>/dev/null
  xdotool keydown F6; sleep 0.1; xdotool keyup F6
  local t0 i; t0=$(date +%s.%N); outcome=""
  for i in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -qF '"Error"'; then
      outcome="message box after $(awk -v t="$t0" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - t }') s"; break
    fi
    sleep 0.1
  done
  [ -z "$outcome" ] && outcome="no message in 10 s, $(cpu_share) CPU"
  shot "$2-f6"
  stop_game
  read -r secs kb < <(tail -1 "$WORK/gametime.txt" 2>/dev/null || echo "0 0")
  printf '%-26s %7.1f MB %s' "$outcome" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$STOPNOTE"
}

printf '%-22s | %-30s | %-30s | %-59s | %s\n' "pack" "check: time, peak, status" "install: time, peak, status" \
  "game: outcome of Start, peak" "F6 with it as q.dat: outcome, peak"
while read -r name kind file; do
  [ -n "$ONLY" ] && [ "$name" != "$ONLY" ] && continue
  pack=$(make_pack "$name" "$kind" "$file")
  data="$WORK/data-$name"; mkdir -p "$data"; chmod 777 "$data"
  USER_RUN=(); GAME_USER=()
  [ "$kind" = folder ] && USER_RUN=("${AS_USER[@]}") && GAME_USER=("${AS_USER[@]}")
  fontarg=(--font "$FONT"); [ "$kind" = font ] && fontarg=()
  c=$(measured check "${USER_RUN[@]}" "$TOOL" check "$pack" "${fontarg[@]}")
  i=$(XDG_DATA_HOME="$data" measured install "${USER_RUN[@]}" "$TOOL" install "$pack" --name bench)
  play=""; [ "$file" = q.dat ] && play=play
  if [ "$kind" = escapes ] || [ "$kind" = font ]; then s="(the pack tool's case)"; else s=$(game_start "$pack" "$play" "$name"); fi
  if [ "$file" = q.dat ]; then f=$(game_f6 "$kind" "$name"); else f="-"; fi
  printf '%-22s | %-30s | %-30s | %-59s | %s\n' "$name" "$c" "$i" "$s" "$f"
done <<<"$PACKS"
