#!/usr/bin/env bash
# Starts build/src/app/quillgrid on FILE... under a private X server with a window manager (a
# fresh home folder each time: a first start, whose tutorial window the program closes at once),
# waits until the window it is asked for is shown and painted, saves a picture of that window
# alone, frame included, to OUT.png and ends the program. It prints "window: TITLE" of the window
# it took and OUT.png; it fails, writing no picture, when that window does not show, or stays
# blank, within a minute and a half (QUILLGRID_SCREEN_WAIT).
# Usage: scripts/screenshot.sh [--language LOCALE] [--palette] [FILE...] OUT.png   (QUILLGRID_SCREEN=WxH, default 1280x800)
# --language LOCALE (given first; de_DE, ja_JP, ...) starts the program under that locale: a first
# start takes its interface language from it, as a user's first start does. Without it the
# program starts under the caller's LANG and LC_ALL. A tool window is found by the window id the
# program reports for it, not by its title, so the options below work in every language.
# Without a window option the main window is taken.
# --menu N opens the menu bar's menu N (0 the first) in the main window and takes the screen;
# --menu tab opens the context menu of the current table's tab instead;
# --palette opens the command palette in the window before the shot; --import FILE opens the
# import window with FILE; --print opens the print window of the current table.
# --chart KIND:COLUMNS[:trend] selects those columns of the first table and runs Tools > Chart -
# Selected Columns (the analysis window on its Chart tab), then sets the kind (for example
# scatter:1,2:trend or histogram:3; columns by number, the first the X dataset).
# --export save[:FORMAT] or copy[:FORMAT] (after --chart) then presses the tab's "Save as File"
# or "Copy to Clipboard" and takes the export dialog, set to FORMAT ("SVG", "PDF/Print", ...).
# --analysis KIND runs "statistics", "column-analysis" or "unique-values" on the first table and
# shows the analysis window; "pivot:LEFT:TOP:DATA" (column numbers, several joined by ',') shows
# the Pivot Table tab with those lists and the Sum.
# --merge opens the merge window over the files (at least two), with the first column that all
# of them have ticked as the key.
# --find TEXT opens the find bar with TEXT and lists its matches (Find All); --utilities PAGE
# opens the utilities panel on PAGE (properties, cli or filters); the two can be combined.
# --preferences PAGE opens the preferences window on PAGE (settings, shortcuts or extensions).
# --command NAME runs the command of that English menu name once the tables have loaded ("Split
# File", "Compare and Reconcile Columns", "Merge Files", "Preferences", ...) and takes the window
# it opens.
# --prompt NAME (given first) opens a prompt over the first table with a block selected and an
# answer typed, so that its live preview shows: "series", "random", "reshape", "filter" or "goto";
# "filter-pattern" answers the column of "filter" and types a pattern into the next step;
# "language" opens Set Language; "chart" runs "Chart - Selected Columns" on a block of the first two columns instead, and takes
# the analysis window.
# QUILLGRID_SETTLE=SECONDS waits that long after the window shows before the first picture
# (default 0.5), for work that paints in steps. QUILLGRID_SCREEN_WAIT=SECONDS is how long the
# window may take to show and paint (default 90; an instrumented build needs longer).
set -euo pipefail
cd "$(dirname "$0")/.."
locale=
if [ "${1:-}" = "--language" ]; then locale=$2; shift 2; fi
# Read by the program itself.
export QUILLGRID_SCREENSHOT_PROMPT=
if [ "${1:-}" = "--prompt" ]; then QUILLGRID_SCREENSHOT_PROMPT=$2; shift 2; fi
palette=0
menu=
if [ "${1:-}" = "--menu" ]; then menu=$2; shift 2; fi
chart=
import=
print=0
if [ "${1:-}" = "--palette" ]; then palette=1; shift; fi
if [ "${1:-}" = "--chart" ]; then chart=$2; shift 2; fi
export_spec=
if [ "${1:-}" = "--export" ]; then export_spec=$2; shift 2; fi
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
[ $# -ge 1 ] || { echo "usage: scripts/screenshot.sh [--language LOCALE] [--prompt NAME] [--menu N|tab] [--palette | --chart SPEC [--export SPEC] | --import FILE | --print | --analysis KIND | --merge | --find TEXT --utilities PAGE | --preferences PAGE | --command NAME] [FILE...] OUT.png" >&2; exit 2; }
out=${!#}
files=("${@:1:$#-1}")
# The tool windows the program shows before the one to take (the export dialog comes after the
# analysis window), and whether one is taken at all (else the main window is).
tool=1
before=0
if [ -n "$export_spec" ]; then before=1
elif [ -n "$import" ] || [ "$print" = 1 ] || [ -n "$preferences" ] || [ -n "$analysis" ] || [ -n "$chart" ] ||
     [ "$QUILLGRID_SCREENSHOT_PROMPT" = chart ] || [ "$merge" = 1 ] || [ -n "$command" ]; then :
else tool=0
fi
# The main window's title ends in the program's name in every language.
title='(^| - )Quillgrid$'
source scripts/setup.sh
quillgrid_install_packages "${QUILLGRID_SCREEN_PACKAGES[@]}"
# QUILLGRID_PROGRAM: a program from another build tree (the screen test passes its own).
program=${QUILLGRID_PROGRAM:-build/src/app/quillgrid}
[ -x "$program" ] || [ -n "${QUILLGRID_PROGRAM:-}" ] || quillgrid_build build RelWithDebInfo
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

# A private home and runtime folder: the program must not hand its files to a running copy.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
# The program keeps its settings and state in a folder beside it: run from a folder of its own,
# each run is a first start, free of what earlier runs, or runs beside it, left there (the
# folders in the side bar, the window's place).
mkdir "$scratch/program"
ln "$program" "$scratch/program/quillgrid" 2>/dev/null || cp "$program" "$scratch/program/quillgrid"
# Xvfb picks a free display itself and writes its number: parallel runs never share a screen.
exec {dfd}<> <(:)
Xvfb -displayfd "$dfd" -screen 0 "${QUILLGRID_SCREEN:-1280x800}x24" -wr -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 -u "$dfd" number || { echo "Xvfb did not start" >&2; exit 1; }
exec {dfd}<&-
display=:$number
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, so that a tool window has the title bar and frame a user sees, and the
# program places it knowing their size.
DISPLAY=$display HOME=$scratch XDG_CONFIG_HOME=$scratch/config openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

abs=()
for f in "${files[@]}"; do abs+=("$(realpath "$f")"); done
# The windows the program shows besides its main window, "KIND<TAB>ID<TAB>TITLE" a line.
report=$scratch/windows.txt
: > "$report"
# The locale reaches the program alone: the X tools keep the caller's.
in_locale=()
[ -z "$locale" ] || in_locale=(env -u LANGUAGE "LANG=$locale.UTF-8" "LC_ALL=$locale.UTF-8")
DISPLAY=$display HOME=$scratch XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
  QUILLGRID_SCREENSHOT_REPORT=$report QT_QPA_PLATFORM=xcb QUILLGRID_SCREENSHOT_PALETTE=$palette QUILLGRID_SCREENSHOT_MENU=$menu QUILLGRID_SCREENSHOT_CHART=$chart QUILLGRID_SCREENSHOT_EXPORT=$export_spec QUILLGRID_SCREENSHOT_ANALYSIS=$analysis \
  QUILLGRID_SCREENSHOT_IMPORT=$import QUILLGRID_SCREENSHOT_PRINT=$print \
  QUILLGRID_SCREENSHOT_MERGE=$merge QUILLGRID_SCREENSHOT_FIND=$find QUILLGRID_SCREENSHOT_UTILITIES=$utilities \
  QUILLGRID_SCREENSHOT_PREFERENCES=$preferences QUILLGRID_SCREENSHOT_COMMAND=$command QUILLGRID_SCREENSHOT_START=1 "${in_locale[@]}" "$scratch/program/quillgrid" "${abs[@]}" >/dev/null 2>&1 &
app=$!

# The shown window whose title matches: its id and title, one tab between. The program's
# unmapped windows (a closed one not yet destroyed, its client leader) are passed over.
shown_window() {
  local id name
  while IFS=$'\t' read -r id name; do
    [[ $name =~ $title ]] || continue
    xwininfo -display "$display" -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    # The main window is no other window's tool window, nor the tutorial or change log.
    if [ "$title" = '(^| - )Quillgrid$' ]; then
      xprop -display "$display" -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' && continue
      grep -qP "^tutorial\t$id\t" "$report" && continue
    fi
    printf '%s\t%s\n' "$id" "$name"
    return 0
  done < <(xwininfo -display "$display" -root -tree 2>/dev/null |
           sed -nE 's/^ *(0x[0-9a-f]+) "(.*)": \(.*/\1\t\2/p')
  return 1
}
# A picture is of a painted window: more than flat colours, and not mostly black (a window
# mapped but not painted yet is black; text is thin, so only black areas of 7 × 7 and more are
# counted).
painted() {
  [ "$(identify -format %k "$1" 2>/dev/null || echo 0)" -ge 16 ] || return 1
  local dark
  dark=$(convert "$1" -alpha off -colorspace gray -threshold 4% -negate -morphology Erode Square:3 \
         -format '%[fx:mean*100]' info:)
  awk -v d="$dark" 'BEGIN { exit !(d < 10) }'
}

# Whether the window of that id is shown.
viewable() { xwininfo -display "$display" -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Whether the tutorial or the change log window is shown (by the ids the program reported).
tutorial_shown() {
  local kind id name
  while IFS=$'\t' read -r kind id name; do
    [ "$kind" = tutorial ] && viewable "$id" && return 0
  done < "$report"
  return 1
}

# A loaded machine may take a minute to start the program and open the window.
deadline=$((SECONDS + ${QUILLGRID_SCREEN_WAIT:-90}))
found=
# The window to take, its id and title: the main window, or the last tool window the program
# reported (after the ones shown before it) that is still shown; a passing box or progress
# window is passed over.
find_window() {
  [ "$tool" = 1 ] || { shown_window; return; }
  local kind id name
  while IFS=$'\t' read -r kind id name; do
    viewable "$id" && { printf '%s\t%s\n' "$id" "$name"; return 0; }
  done < <(grep -P '^tool\t' "$report" | tail -n +$((before + 1)) | tac)
  return 1
}
until found=$(find_window); do
  kill -0 "$app" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
  [ $SECONDS -lt $deadline ] || { echo "the window to take did not show (reported: $(tr '\n' ';' < "$report"))" >&2; exit 1; }
  sleep 0.2
done
wid=${found%%$'\t'*}
# A first start opens the tutorial over the window (the program closes it at once): taken
# with it, the picture would show it in front.
while tutorial_shown; do
  [ $SECONDS -lt $deadline ] || { echo "the tutorial window stayed open" >&2; exit 1; }
  sleep 0.2
done
sleep "${QUILLGRID_SETTLE:-0.5}"
# Painted once two pictures a moment apart are the same and the window shows in it; the
# window alone, through the window manager's frame: under Xvfb without a compositor a grab
# of the screen shows other windows' unpainted parts black. A grab that hangs (it can, on a
# loaded machine) is ended and tried again.
shot=$scratch/shot.png
last=$scratch/last.png
# An open menu is a window of its own over the main window: the screen's area of the window
# is taken then, the menu with it.
over=()
[ -z "$menu" ] || over=(-screen)
until timeout 10 import -display "$display" -window "$wid" -frame "${over[@]}" "png:$shot" 2>/dev/null && painted "$shot" &&
      [ -f "$last" ] && [ "$(compare -metric AE "$shot" "$last" null: 2>&1 || true)" = 0 ]; do
  [ $SECONDS -lt $deadline ] || { echo "the window ${found#*$'\t'} stayed blank" >&2; exit 1; }
  [ -f "$shot" ] && mv "$shot" "$last"
  sleep 0.5
done
# A long menu moved up or down to fit the screen reaches past the window: once the window's
# part is painted, the whole screen is taken (its background white).
if [ -n "$menu" ]; then
  until timeout 10 import -display "$display" -window root "png:$shot" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || { echo "the screen could not be taken" >&2; exit 1; }
    sleep 0.5
  done
fi
mv "$shot" "$out"
# Its title now: the main window's names the table it shows, once opened.
echo "window: $(xwininfo -display "$display" -id "$wid" | sed -nE 's/^xwininfo: Window id: 0x[0-9a-f]+ "(.*)"$/\1/p')"
echo "$out"
