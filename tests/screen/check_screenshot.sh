#!/usr/bin/env bash
# Runs scripts/screenshot.sh as the README does, each on a first start (a fresh home folder, so
# the tutorial opens): the main window over three small tables and a folder, and the split and
# compare windows through --command at 1366 × 768. Fails when a run fails, when it did not
# grab the window it was asked for, or when its picture is not that window as drawn: too
# small (a 1 × 1 picture of an empty screen), blank, or with a black box (unpainted or bare
# screen) in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tables"
printf 'name,city,amount\nAnna,Oslo,12\nBen,Porto,7\n' > "$work/tables/people.csv"
printf 'code\tcount\nA1\t3\nB2\t5\n' > "$work/tables/codes.tsv"
printf 'x|y\n1|2\n' > "$work/tables/pairs.txt"

# shoot NAME [screenshot.sh arguments...]: a run in the background, its output in NAME.log.
pids=()
shoot() {
  local name=$1; shift
  "$root/scripts/screenshot.sh" "$@" "$work/$name.png" > "$work/$name.log" 2>&1 &
  pids+=($!)
}
shoot main "$work/tables" "$work/tables/people.csv" "$work/tables/codes.tsv" "$work/tables/pairs.txt"
QUILLGRID_SCREEN=1366x768 shoot split --command "Split File" "$work/tables/people.csv"
QUILLGRID_SCREEN=1366x768 shoot compare --command "Compare and Reconcile Columns" \
  "$work/tables/people.csv" "$work/tables/codes.tsv"
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

# check NAME TITLE MAX_W MAX_H: the run grabbed the window whose title matches TITLE (an
# extended regular expression), and its picture is a drawn window no larger than MAX_W × MAX_H
# (for a tool window, narrower than the main window around it).
check() {
  local name=$1 title=$2 max_w=$3 max_h=$4 size w h colours box
  if ! grep -qE "^window: $title" "$work/$name.log"; then
    echo "$name: no window /$title/ was grabbed:" >&2
    cat "$work/$name.log" >&2
    failed=1
  fi
  [ -s "$work/$name.png" ] || { echo "$name: no picture was written" >&2; failed=1; return; }
  size=$(identify -format '%w %h' "$work/$name.png")
  read -r w h <<< "$size"
  colours=$(identify -format '%k' "$work/$name.png")
  # The (nearly) black pixels that lie in a black square of 7 × 7 or more: text and lines are
  # thinner, a bare or unpainted area is a black box.
  box=$(convert "$work/$name.png" -alpha off -colorspace gray -threshold 4% -negate -morphology Erode Square:3 \
        -format '%[fx:round(mean*w*h)]' info:)
  echo "$name: ${w}x${h}, $colours colours, $box pixels in black boxes"
  if [ "$w" -lt 400 ] || [ "$h" -lt 300 ] || [ "$w" -gt "$max_w" ] || [ "$h" -gt "$max_h" ]; then
    echo "$name: the picture is ${w}x${h}, not one window of at most ${max_w}x${max_h}" >&2
    failed=1
  fi
  [ "$colours" -ge 16 ] || { echo "$name: the picture is blank ($colours colours)" >&2; failed=1; }
  [ "$box" -eq 0 ] || { echo "$name: the picture has black boxes ($box pixels)" >&2; failed=1; }
}
check main ".+ - Quillgrid$" 1280 800
check split "Split File - people.csv" 1200 768
check compare "Compare and Reconcile Columns - " 1200 768
exit "$failed"
