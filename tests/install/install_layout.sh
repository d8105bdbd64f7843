#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and checks what a desktop and a teacher meet there:
# the games layout, valid launchers, metainfo and man pages, the icon sizes, and the pack tool
# installing, listing and removing a teacher's pack. Needs desktop-file-utils and appstream.
set -u
BUILD="$1"; CMAKE="$2"
SHEETS="$(cd "$(dirname "$0")/../fixtures/spreadsheets" && pwd)"
for tool in desktop-file-validate appstreamcli man identify; do
  command -v "$tool" >/dev/null || { echo "install test skipped: $tool is missing"; exit 77; }
done
WORK=$(mktemp -d /tmp/qb-install-XXXXXX)
fail() { echo "FAIL: $*"; rm -rf "$WORK"; exit 1; }
PREFIX="$WORK/usr"
DATA="$PREFIX/share/games/quillbrook"

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" > "$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; fail "cmake --install failed"; }

# 1. The games layout: program in games/, its dialog program in lib/quillbrook/, data in
# share/games/quillbrook/, the tools in bin/.
[ -x "$PREFIX/games/quillbrook" ] || fail "no program in games/"
[ -x "$PREFIX/bin/quillbrook-pack" ] || fail "no pack tool in bin/"
[ -x "$PREFIX/bin/quillbrook-teacher" ] || fail "no teacher's tools in bin/"
[ -x "$PREFIX/lib/quillbrook/quillbrook-dialogs" ] || fail "no dialog program in lib/quillbrook/"
for f in Helv20.tf docs/subjects.html graph audio/music.ogg subject/QBA.ini subject/q.dat; do
  [ -e "$DATA/$f" ] || fail "missing $DATA/$f"
done
[ "$(ls "$DATA/graph" | wc -l)" = "$(ls "$BUILD/game/graph" | wc -l)" ] || fail "not every picture was installed"
for pack in maths science geography; do
  for f in QBA.ini q.dat subject.png revis01.png revis02.png revis03.png revis04.png revis05.png; do
    [ -f "$DATA/subjects/$pack/$f" ] || fail "missing $pack/$f"
  done
done
[ "$(readlink "$DATA/subject")" = "subjects/maths" ] || fail "the default subject is not the maths pack"
[ -e "$DATA/quillbrook" ] && fail "the program was copied into the data folder"
[ -L "$DATA/subjects" ] && fail "the build tree's link to its packs was installed"
# Nothing installed points back into the build tree.
find "$PREFIX" -type l | while read -r link; do
  case "$(readlink -f "$link")" in "$PREFIX"/*) ;; *) echo "$link";; esac
done | grep -q . && fail "a link leads out of the prefix"
for f in share/man/man6/quillbrook.6.gz share/man/man1/quillbrook-pack.1.gz share/man/man1/quillbrook-teacher.1.gz \
         share/doc/quillbrook/copyright \
         share/doc/quillbrook/changelog.gz share/metainfo/org.quillbrook.rizizer.metainfo.xml; do
  [ -f "$PREFIX/$f" ] || fail "missing $f"
done

# 1b. The catalogues of the game's words where the desktop keeps them, every lettered picture in
# every language beside the English ones, and the installed program speaking the language asked
# for (found from its own place, as its data is).
SOURCE=$(dirname "$0")/../..
for lang in $(grep -v '^#' "$SOURCE/po/LINGUAS"); do
  [ -f "$PREFIX/share/locale/$lang/LC_MESSAGES/quillbrook.mo" ] || fail "no $lang catalogue installed"
  [ "$(ls "$DATA/graph/$lang" | wc -l)" = "$(ls "$BUILD/game/graph/$lang" | wc -l)" ] || fail "not every $lang picture was installed"
done
env -u LC_ALL -u LC_MESSAGES -u LANG LANGUAGE=pl "$PREFIX/games/quillbrook" --help | grep -q "^użycie: quillbrook" || fail "the installed program does not speak Polish"
env -u LANGUAGE -u LC_MESSAGES LC_ALL=ru_RU.UTF-8 "$PREFIX/games/quillbrook" --help | grep -q "^использование: quillbrook" \
  || fail "the installed program does not take its language from the locale"
env -u LC_ALL -u LC_MESSAGES LANGUAGE=pl LANG=C "$PREFIX/games/quillbrook" --help | grep -q "^usage: quillbrook" || fail "LANG=C is not English"

# 2. Icons at the sizes their folders name: the game's and the teacher's tools'.
for s in 48 64 128 256; do
  for name in quillbrook quillbrook-teacher; do
    icon="$PREFIX/share/icons/hicolor/${s}x${s}/apps/$name.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${s}x${s}" ] || fail "icon $icon is not ${s}x${s}"
  done
done

# 3. One valid launcher per bundled subject, starting the installed program by its full path.
validate_launcher() {   # file -> fails on errors and warnings (hints are fine)
  local out; out=$(desktop-file-validate "$1" 2>&1)
  echo "$out" | grep -E ": (error|warning):" && fail "$1 is not a valid launcher"
  return 0
}
for pair in maths:Maths science:Science geography:Geography; do
  pack=${pair%%:*}; name=${pair#*:}
  launcher="$PREFIX/share/applications/quillbrook-$pack.desktop"
  [ -f "$launcher" ] || fail "no launcher for $pack"
  validate_launcher "$launcher"
  grep -qx "Name=Quillbrook Rizizer: $name" "$launcher" || fail "$launcher has the wrong name"
  grep -qx "Exec=$PREFIX/games/quillbrook $pack" "$launcher" || fail "$launcher starts the wrong program"
  grep -qx "Categories=Education;Game;KidsGame;" "$launcher" || fail "$launcher has the wrong categories"
  grep -qx "Icon=quillbrook" "$launcher" || fail "$launcher has no icon"
done

# The maths pack in every language lies beside the English one, with no launcher of its own: the
# Maths launcher plays the maths of the desktop's language and carries its name in each.
for pair in de:Mathematik el:Μαθηματικά es:Matemáticas fr:Mathématiques it:Matematica nl:Rekenen \
            pl:Matematyka pt:Matemática ru:Математика uk:Математика; do
  code=${pair%%:*}; name=${pair#*:}
  grep -q "^Language=$code.$" "$DATA/subjects/maths-$code/QBA.ini" || fail "no maths pack in $code, or not marked $code"
  [ -e "$PREFIX/share/applications/quillbrook-maths-$code.desktop" ] && fail "maths-$code has a launcher of its own"
  grep -qx "Name\[$code\]=Quillbrook Rizizer: $name" "$PREFIX/share/applications/quillbrook-maths.desktop" ||
    fail "the Maths launcher has no name in $code"
done
[ "$(ls "$PREFIX"/share/applications/quillbrook-*.desktop | grep -vc teacher)" = 3 ] || fail "not one launcher per subject"

# The teacher's tools have a launcher of their own, starting the installed program.
launcher="$PREFIX/share/applications/quillbrook-teacher.desktop"
[ -f "$launcher" ] || fail "no launcher for the teacher's tools"
validate_launcher "$launcher"
grep -qx "Name=Quillbrook Rizizer: Teacher's tools" "$launcher" || fail "$launcher has the wrong name"
grep -qx "Exec=$PREFIX/bin/quillbrook-teacher" "$launcher" || fail "$launcher starts the wrong program"
grep -qx "Icon=quillbrook-teacher" "$launcher" || fail "$launcher has no icon of its own"

# 4. Metainfo and man pages as a distribution's checks read them.
appstreamcli validate --no-net "$PREFIX/share/metainfo/org.quillbrook.rizizer.metainfo.xml" || fail "metainfo is not valid"
for page in "$PREFIX/share/man/man6/quillbrook.6.gz" "$PREFIX/share/man/man1/quillbrook-pack.1.gz" \
            "$PREFIX/share/man/man1/quillbrook-teacher.1.gz"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# 5. A teacher's pack through the installed pack tool, run from another folder.
export XDG_DATA_HOME="$WORK/data" HOME="$WORK/home"
mkdir -p "$HOME" "$WORK/elsewhere"
cd "$WORK/elsewhere" || fail "no folder"
cp -r "$DATA/subjects/science" "$WORK/history"
sed -i '1s/.*/Subject=History\r/' "$WORK/history/QBA.ini"
cp -r "$WORK/history" "$WORK/broken"
awk 'NR == 3 { print "9\r"; next } { print }' "$DATA/subjects/science/q.dat" > "$WORK/broken/q.dat"
TOOL="$PREFIX/bin/quillbrook-pack"

"$TOOL" install "$WORK/broken" > "$WORK/out.txt" 2>&1 && fail "a pack with errors was installed"
grep -q "broken/q.dat:3: error: " "$WORK/out.txt" || { cat "$WORK/out.txt"; fail "the checker's message is missing"; }
[ -e "$XDG_DATA_HOME/quillbrook/subjects/broken" ] && fail "the broken pack was copied"

"$TOOL" install "$WORK/history" > "$WORK/out.txt" 2>&1 || { cat "$WORK/out.txt"; fail "install failed"; }
[ -f "$XDG_DATA_HOME/quillbrook/subjects/history/q.dat" ] || fail "the pack was not copied"
launcher="$XDG_DATA_HOME/applications/quillbrook-history.desktop"
validate_launcher "$launcher"
grep -qx "Exec=$PREFIX/games/quillbrook history" "$launcher" || { cat "$launcher"; fail "the pack's launcher starts the wrong program"; }
grep -qx "Name=Quillbrook Rizizer: History" "$launcher" || fail "the pack's launcher has the wrong name"

"$TOOL" list > "$WORK/list.txt" 2>&1 || fail "list failed"
grep -qE "^history +History +- +yours$" "$WORK/list.txt" || { cat "$WORK/list.txt"; fail "list misses the teacher's pack"; }
grep -qE "^geography +Geography +en +installed with the game$" "$WORK/list.txt" || { cat "$WORK/list.txt"; fail "list misses the game's packs"; }
grep -qE "^maths-el +Μαθηματικά +el +installed with the game$" "$WORK/list.txt" || { cat "$WORK/list.txt"; fail "list misses a pack's language"; }

# A spreadsheet goes in the same way, built first; one with a short row is refused at its row.
"$TOOL" install "$SHEETS/short_row.ods" > "$WORK/out.txt" 2>&1 && fail "a spreadsheet with errors was installed"
grep -q 'short_row.ods: sheet "Sums", row 3: error: ' "$WORK/out.txt" || { cat "$WORK/out.txt"; fail "the spreadsheet's row is not named"; }
"$TOOL" install "$SHEETS/capitals.xlsx" --name capitals > "$WORK/out.txt" 2>&1 || { cat "$WORK/out.txt"; fail "the spreadsheet was not installed"; }
grep -q 'capitals.xlsx: sheet "Questions": warning: only 8 questions' "$WORK/out.txt" || { cat "$WORK/out.txt"; fail "the spreadsheet's warning is missing"; }
[ -f "$XDG_DATA_HOME/quillbrook/subjects/capitals/revis05.png" ] || fail "the spreadsheet's pack was not copied"
"$TOOL" list | grep -qE "^capitals +Capitals of Europe +- +yours$" || fail "list misses the spreadsheet's pack"
"$TOOL" remove capitals > /dev/null 2>&1 || fail "the spreadsheet's pack could not be removed"

"$TOOL" remove science > "$WORK/out.txt" 2>&1 && fail "a pack of the game was removed"
[ -f "$DATA/subjects/science/q.dat" ] || fail "the game's pack is gone"
"$TOOL" remove history > "$WORK/out.txt" 2>&1 || fail "remove failed"
[ -e "$XDG_DATA_HOME/quillbrook/subjects/history" ] && fail "the pack is still there"
[ -e "$launcher" ] && fail "the pack's launcher is still there"

rm -rf "$WORK"
echo "install layout test passed"
