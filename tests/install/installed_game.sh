#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program under Xvfb, started through a link on $PATH from a folder that holds
# a subject of its own (which must be ignored): no argument, maths, science, geography, a
# teacher's pack installed with the pack tool, a pack folder by path, and an unknown name.
# "More Subjects Online" opens the installed subjects page.
set -u
BUILD="$1"; CMAKE="$2"; CLOSE="$3"; SHOTS="$4"
if [ "${CI:-}" != "true" ] && [ -z "${QB_SMOKE:-}" ]; then
  echo "installed program test skipped (set CI=true or QB_SMOKE=1)"; exit 77
fi
mkdir -p "$SHOTS"
WORK=$(mktemp -d /tmp/qb-installed-XXXXXX)
PID=""; XVFB=""
fail() {
  echo "FAIL: $*"
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  rm -rf "$WORK"; exit 1
}
PREFIX="$WORK/usr"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" 2>&1 || fail "cmake --install failed"

. "$(dirname "$0")/../x_session.sh"
start_xvfb "$WORK" || fail "Xvfb did not start"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$WORK/bin" "$WORK/elsewhere/subject" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
# The program is started by a link on $PATH, as a menu or a terminal would.
ln -s "$PREFIX/games/quillbrook" "$WORK/bin/quillbrook"
export PATH="$WORK/bin:$PATH"
# A subject in the current folder must not be played.
printf 'Subject=Decoy\r\n' > "$WORK/elsewhere/subject/QBA.ini"
printf '1\r\nDecoy?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n' > "$WORK/elsewhere/subject/q.dat"
cd "$WORK/elsewhere" || fail "no folder"

# A teacher's pack, installed with the installed tool, and another played from its folder.
cp -r "$PREFIX/share/games/quillbrook/subjects/science" "$WORK/history"
sed -i '1s/.*/Subject=History\r/' "$WORK/history/QBA.ini"
"$PREFIX/bin/quillbrook-pack" install "$WORK/history" > "$WORK/pack.txt" 2>&1 || { cat "$WORK/pack.txt"; fail "pack install failed"; }
cp -r "$WORK/history" "$WORK/music"
sed -i '1s/.*/Subject=Music\r/' "$WORK/music/QBA.ini"

# The browser is a recorder of the addresses it is asked to open.
cat > "$WORK/browser.sh" <<END
#!/bin/sh
echo "\$1" >> "$WORK/opened.txt"
END
chmod +x "$WORK/browser.sh"
printf '[Desktop Entry]\nType=Application\nName=Recorder\nExec=%s %%u\nMimeType=text/html;\nNoDisplay=true\n' \
  "$WORK/browser.sh" > "$XDG_DATA_HOME/applications/qb-recorder.desktop"
printf '[Default Applications]\ntext/html=qb-recorder.desktop\n' > "$XDG_CONFIG_HOME/mimeapps.list"

wait_exit() {   # -> the program's exit code
  for i in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PID" 2>/dev/null && fail "the game did not end"
  wait "$PID"; local status=$?; PID=""
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Each start: the options window, "Start >>", then the game window's caption names the subject.
play() {   # caption, shot name, argument...
  local caption="$1" shot="$2"; shift 2
  quillbrook "$@" > "$WORK/out.txt" 2>&1 &
  PID=$!
  local options game
  options=$(wait_window "Quillbrook Learning Rizizer - Parent & Teachers Panel" 40) || { xwininfo -root -tree | grep '"'; cat "$WORK/out.txt"; fail "$caption: no options window"; }
  sleep 0.5
  # The window is shown by the installed dialog program, not by one left in the build.
  pgrep -a -P "$PID" | grep -q " $PREFIX/games/../lib/quillbrook/quillbrook-dialogs --serve" \
    || { pgrep -a -P "$PID"; fail "$caption: the options window is not the installed dialog program's"; }
  eval "$(xdotool getwindowgeometry --shell "$options")"
  if [ "$shot" = online ]; then
    xdotool mousemove $((X + 275)) $((Y + 280)) click 1   # "More Subjects Online"
    for i in $(seq 50); do [ -s "$WORK/opened.txt" ] && break; sleep 0.1; done
  fi
  xdotool mousemove $((X + 467)) $((Y + 280)) click 1    # "Start >>"
  game=$(wait_window "$caption\"" 30) || { xwininfo -root -tree | grep '"'; cat "$WORK/out.txt"; fail "no window captioned $caption"; }
  if [ "$shot" = hub ]; then sleep 3; import -window root "$SHOTS/installed_hub.png"; fi
  "$CLOSE" "$game"
  wait_exit
  echo "played: $caption ($*)"
}

play "Quillbrook Rizizer - Maths" online
# GIO hands a local page to the browser as a path or as a file:// address.
sed 's|^file://||' "$WORK/opened.txt" 2>/dev/null | grep -qx "$PREFIX/share/games/quillbrook/docs/subjects.html" ||
  { cat "$WORK/opened.txt" 2>/dev/null; fail "More Subjects Online did not open the installed subjects page"; }
grep -q "quillbrook-pack install" "$PREFIX/share/games/quillbrook/docs/subjects.html" ||
  fail "the subjects page does not tell how to install a teacher's pack"
play "Quillbrook Rizizer - Maths" - maths
play "Quillbrook Rizizer - Science" hub science
play "Quillbrook Rizizer - Geography" - geography
play "Quillbrook Rizizer - History" - history
play "Quillbrook Rizizer - Music" - "$WORK/music"
play "Quillbrook Rizizer - Music" - ../music

# An unknown name: only the "Error" box, naming what was looked for and where; exit code 0.
quillbrook nosuch > "$WORK/err.txt" 2>&1 &
PID=$!
BOX=$(wait_window "Error\"" 20) || fail "no Error box for an unknown subject"
sleep 0.5
import -window root "$SHOTS/installed_error.png"
xwininfo -root -tree | grep -qF "Parent & Teachers Panel" && fail "the options window opened"
xdotool windowfocus --sync "$BOX" key Return
wait_exit
grep -q "There is no subject pack named \"nosuch\"" "$WORK/err.txt" || { cat "$WORK/err.txt"; fail "the message does not name the subject"; }
grep -qx "$XDG_DATA_HOME/quillbrook/subjects/nosuch" "$WORK/err.txt" || fail "the message does not name the user's folder"
grep -qx "$PREFIX/share/games/quillbrook/subjects/nosuch" "$WORK/err.txt" || fail "the message does not name the installed folder"

kill "$XVFB" 2>/dev/null
rm -rf "$WORK"
echo "installed program test passed"
