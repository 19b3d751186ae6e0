#!/usr/bin/env bash
# Starts build/src/app/quillgrid on FILE... under a private X server, waits for its window,
# saves a screenshot of the screen to OUT.png and ends the program.
# Usage: scripts/screenshot.sh [--palette] [FILE...] OUT.png   (QUILLGRID_SCREEN=WxH, default 1280x800)
# --palette opens the command palette in the window before the shot; --import FILE opens the
# import window with FILE; --print opens the print window of the current table.
set -euo pipefail
cd "$(dirname "$0")/.."
palette=0
import=
print=0
if [ "${1:-}" = "--palette" ]; then palette=1; shift; fi
if [ "${1:-}" = "--import" ]; then import=$(realpath "$2"); shift 2; fi
if [ "${1:-}" = "--print" ]; then print=1; shift; fi
[ $# -ge 1 ] || { echo "usage: scripts/screenshot.sh [--palette] [FILE...] OUT.png" >&2; exit 2; }
out=${!#}
files=("${@:1:$#-1}")
source scripts/setup.sh
quillgrid_install_packages xvfb x11-apps x11-utils imagemagick
program=build/src/app/quillgrid
[ -x "$program" ] || quillgrid_build build RelWithDebInfo

# A private home and runtime folder: the program must not hand its files to a running copy.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${QUILLGRID_SCREEN:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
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
  QT_QPA_PLATFORM=xcb QUILLGRID_SCREENSHOT_PALETTE=$palette \
  QUILLGRID_SCREENSHOT_IMPORT=$import QUILLGRID_SCREENSHOT_PRINT=$print "$program" "${abs[@]}" >/dev/null 2>&1 &
app=$!
# The window is up once the root has a mapped child of a real size; then let it paint.
for _ in $(seq 100); do
  xwininfo -display "$display" -root -children 2>/dev/null | grep -qE '[0-9]{3,}x[0-9]{3,}' && break
  sleep 0.1
done
sleep "${QUILLGRID_SETTLE:-1.5}"
if [ -n "$import" ]; then
  # The import window alone: under Xvfb without a compositor the root shows it black.
  wid=$(xwininfo -display "$display" -root -children | awk '/"Import - / { print $1; exit }')
  xwd -display "$display" -id "$wid" -silent | convert xwd:- "png:$out"
else
  xwd -display "$display" -root -silent | convert xwd:- "png:$out"
fi
echo "$out"
