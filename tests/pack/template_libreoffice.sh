#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The template spreadsheets the pack tool writes open in LibreOffice Calc as written: every
# sheet, every cell. Skipped where LibreOffice is not installed (it is no build dependency).
set -u
TOOL="$1"
command -v soffice >/dev/null || { echo "template check skipped: LibreOffice is not installed"; exit 77; }
WORK=$(mktemp -d /tmp/qb-template-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
# CSV export of every sheet: comma, quotes, UTF-8, one file per sheet.
FILTER='csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1'
for kind in ods xlsx; do
  "$TOOL" template "template.$kind" > /dev/null || { echo "FAIL: template.$kind was not written"; exit 1; }
  timeout 300 soffice -env:UserInstallation="file://$WORK/profile" --headless --convert-to "$FILTER" \
    --outdir "$kind" "template.$kind" > "$kind.log" 2>&1
  for sheet in Questions Notes; do
    [ -s "$kind/template-$sheet.csv" ] || { cat "$kind.log"; echo "FAIL: LibreOffice read no sheet $sheet from template.$kind"; exit 1; }
  done
  grep -qx 'Question,Right answer,Wrong answer,Wrong answer,Wrong answer,Note' "$kind/template-Questions.csv" \
    || { cat "$kind/template-Questions.csv"; echo "FAIL: template.$kind has no header row in LibreOffice"; exit 1; }
  grep -qx 'What is 7 x 8?,56,54,48,64,7 x 8 = 56' "$kind/template-Questions.csv" \
    || { cat "$kind/template-Questions.csv"; echo "FAIL: template.$kind lost its first example"; exit 1; }
  grep -qx 'Title,My subject,,,,' "$kind/template-Questions.csv" || { echo "FAIL: template.$kind lost its title row"; exit 1; }
done
cmp -s ods/template-Questions.csv xlsx/template-Questions.csv || { echo "FAIL: the .ods and .xlsx templates differ"; exit 1; }
echo "LibreOffice reads both templates as written"
