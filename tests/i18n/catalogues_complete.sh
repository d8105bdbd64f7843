#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each catalogue in PO_DIR, brought in step with the template made from today's sources, must
# translate every text: msgfmt --statistics may report neither untranslated nor fuzzy ones.
PO_DIR="$1"; POT="$2"
[ -f "$POT" ] || { echo "FAIL: no template $POT (build the quillbrook_pot target)"; exit 1; }
WORK=$(mktemp -d /tmp/qb-catalogues-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
status=0
count=0
for po in "$PO_DIR"/*.po; do
  name=$(basename "$po")
  count=$((count + 1))
  msgfmt --check --output-file=/dev/null "$po" || { echo "FAIL: $name does not pass msgfmt --check"; status=1; continue; }
  msgmerge --quiet --output-file="$WORK/$name" "$po" "$POT" || { echo "FAIL: $name cannot be merged"; status=1; continue; }
  report=$(msgfmt --check --statistics --output-file=/dev/null "$WORK/$name" 2>&1)
  echo "$name: $report"
  case "$report" in
    *untranslated*|*fuzzy*) echo "FAIL: $name is not complete (run the update_po target and translate)"; status=1;;
  esac
done
[ "$count" -gt 0 ] || { echo "FAIL: no catalogues in $PO_DIR"; status=1; }
exit $status
