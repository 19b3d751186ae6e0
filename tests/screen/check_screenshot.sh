#!/usr/bin/env bash
# Runs scripts/screenshot.sh on three small tables and a folder, and fails when the picture is
# blank: a window must have been drawn (several colours, not one flat screen).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tables"
printf 'name,city,amount\nAnna,Oslo,12\nBen,Porto,7\n' > "$work/tables/people.csv"
printf 'code\tcount\nA1\t3\nB2\t5\n' > "$work/tables/codes.tsv"
printf 'x|y\n1|2\n' > "$work/tables/pairs.txt"
QUILLGRID_SETTLE=${QUILLGRID_SETTLE:-2} "$root/scripts/screenshot.sh" "$work/tables" "$work/tables/people.csv" \
  "$work/tables/codes.tsv" "$work/tables/pairs.txt" "$work/shot.png" > /dev/null
[ -s "$work/shot.png" ] || { echo "no picture was written" >&2; exit 1; }
colours=$(convert "$work/shot.png" -format '%k' info:)
echo "distinct colours: $colours"
[ "$colours" -ge 16 ] || { echo "the picture is blank ($colours colours)" >&2; exit 1; }
