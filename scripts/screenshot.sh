#!/usr/bin/env bash
# Starts build/src/app/quillgrid on FILE... under a private X server, waits for its window,
# saves a screenshot of it to OUT.png (the bare screen around the window cut away) and ends
# the program.
# Usage: scripts/screenshot.sh [--palette] [FILE...] OUT.png   (QUILLGRID_SCREEN=WxH, default 1280x800)
# --palette opens the command palette in the window before the shot; --import FILE opens the
# import window with FILE; --print opens the print window of the current table.
# --chart KIND:COLUMNS[:trend] opens the chart tab over the first table (for example
# scatter:1,2:trend or histogram:3; columns by number, the first the X dataset).
# --analysis KIND runs "statistics", "column-analysis" or "unique-values" on the first table and
# shows the analysis window; "pivot:LEFT:TOP:DATA" (column numbers, several joined by ',') shows
# the Pivot Table tab with those lists and the Sum.
# --merge opens the merge window over the files (at least two), with the first column that all
# of them have ticked as the key.
# --find TEXT opens the find bar with TEXT and lists its matches (Find All); --utilities PAGE
# opens the utilities panel on PAGE (properties, cli or filters); the two can be combined.
# --preferences PAGE opens the preferences window on PAGE (settings, shortcuts or extensions)
# and shoots that window alone.
# --command NAME runs the command of that menu name once the tables have opened ("Split File",
# "Compare and Reconcile Columns", "Merge Files", "Preferences", ...) and shoots the whole screen,
# so that a tool window is seen as it lies on the screen.
# --prompt NAME (given first) opens a prompt over the first table with a block selected and an
# answer typed, so that its live preview shows: "series", "random", "reshape", "filter" or "goto".
set -euo pipefail
cd "$(dirname "$0")/.."
# Read by the program itself.
export QUILLGRID_SCREENSHOT_PROMPT=
if [ "${1:-}" = "--prompt" ]; then QUILLGRID_SCREENSHOT_PROMPT=$2; shift 2; fi
palette=0
chart=
import=
print=0
if [ "${1:-}" = "--palette" ]; then palette=1; shift; fi
if [ "${1:-}" = "--chart" ]; then chart=$2; shift 2; fi
if [ "${1:-}" = "--import" ]; then import=$(realpath "$2"); shift 2; fi
if [ "${1:-}" = "--print" ]; then print=1; shift; fi
analysis=
if [ "${1:-}" = "--analysis" ]; then analysis=$2; shift 2; fi
merge=0
if [ "${1:-}" = "--merge" ]; then merge=1; shift; fi
find=
if [ "${1:-}" = "--find" ]; then find=$2; shift 2; fi
utilities=
if [ "${1:-}" = "--utilities" ]; then
  case "$2" in properties) utilities=0 ;; cli) utilities=1 ;; filters) utilities=2 ;;
    *) echo "--utilities takes properties, cli or filters" >&2; exit 2 ;; esac
  shift 2
fi
preferences=
if [ "${1:-}" = "--preferences" ]; then preferences=$2; shift 2; fi
command=
if [ "${1:-}" = "--command" ]; then command=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: scripts/screenshot.sh [--prompt NAME] [--palette | --chart SPEC | --import FILE | --print | --analysis KIND | --merge | --find TEXT --utilities PAGE | --preferences PAGE | --command NAME] [FILE...] OUT.png" >&2; exit 2; }
out=${!#}
files=("${@:1:$#-1}")
source scripts/setup.sh
quillgrid_install_packages "${QUILLGRID_SCREEN_PACKAGES[@]}"
# QUILLGRID_PROGRAM: a program from another build tree (the screen test passes its own).
program=${QUILLGRID_PROGRAM:-build/src/app/quillgrid}
[ -x "$program" ] || [ -n "${QUILLGRID_PROGRAM:-}" ] || quillgrid_build build RelWithDebInfo
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# A private home and runtime folder: the program must not hand its files to a running copy.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
# Xvfb picks a free display itself and writes its number: parallel runs never share a screen.
exec {dfd}<> <(:)
Xvfb -displayfd "$dfd" -screen 0 "${QUILLGRID_SCREEN:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 -u "$dfd" number || { echo "Xvfb did not start" >&2; exit 1; }
exec {dfd}<&-
display=:$number
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

abs=()
for f in "${files[@]}"; do abs+=("$(realpath "$f")"); done
DISPLAY=$display HOME=$scratch XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
  QT_QPA_PLATFORM=xcb QUILLGRID_SCREENSHOT_PALETTE=$palette QUILLGRID_SCREENSHOT_CHART=$chart QUILLGRID_SCREENSHOT_ANALYSIS=$analysis \
  QUILLGRID_SCREENSHOT_IMPORT=$import QUILLGRID_SCREENSHOT_PRINT=$print \
  QUILLGRID_SCREENSHOT_MERGE=$merge QUILLGRID_SCREENSHOT_FIND=$find QUILLGRID_SCREENSHOT_UTILITIES=$utilities \
  QUILLGRID_SCREENSHOT_PREFERENCES=$preferences QUILLGRID_SCREENSHOT_COMMAND=$command QUILLGRID_SCREENSHOT_START=1 "$program" "${abs[@]}" >/dev/null 2>&1 &
app=$!
# The window is up once the root has a mapped child of a real size (a loaded machine may take a
# minute); then let it paint.
for _ in $(seq 600); do
  xwininfo -display "$display" -root -children 2>/dev/null | grep -qE '[0-9]{3,}x[0-9]{3,}' && break
  sleep 0.1
done
sleep "${QUILLGRID_SETTLE:-1.5}"
grab() {
  if [ -n "$import" ]; then
    # The import window alone: under Xvfb without a compositor the root shows it black.
    wid=$(xwininfo -display "$display" -root -children | awk '/"Import - / { print $1; exit }')
    xwd -display "$display" -id "$wid" -silent | convert xwd:- "png:$out"
  elif [ -n "$preferences" ]; then
    # The preferences window alone, as the import window.
    wid=$(xwininfo -display "$display" -root -children | awk '/"Preferences - / { print $1; exit }')
    xwd -display "$display" -id "$wid" -silent | convert xwd:- "png:$out"
  else
    xwd -display "$display" -root -silent | convert xwd:- -trim +repage "png:$out"
  fi
}
# A loaded machine may not have painted the window yet: a picture of one colour is taken again.
for _ in $(seq 30); do
  grab 2>/dev/null || true
  [ "$(identify -format %k "$out" 2>/dev/null || echo 0)" -gt 1 ] && break
  sleep 1
done
echo "$out"
