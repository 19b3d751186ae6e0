#!/usr/bin/env bash
# Times whole processes on a generated 1,000,000-row CSV: Quillgrid's load, read-only indexing
# load-then-save and load-then-sort, beside common tools on the same file. Median of 3 runs.
#   bench/run.sh [--json] [--rows N]
set -euo pipefail
cd "$(dirname "$0")/.."
json=0
rows=1000000
while [ $# -gt 0 ]; do
  case "$1" in
    --json) json=1 ;;
    --rows) rows=$2; shift ;;
    *) echo "usage: bench/run.sh [--json] [--rows N]" >&2; exit 2 ;;
  esac
  shift
done

source scripts/setup.sh
quillgrid_install_packages python3-pandas miller time >&2
quillgrid_build build-bench Release -DBUILD_TESTING=OFF >&2

out=bench/out
mkdir -p "$out"
data="$out/bench_${rows}.csv"
[ -f "$data" ] || build-bench/bench/qg_bench generate "$data" "$rows"
file_mib=$(awk -v b="$(stat -c %s "$data")" 'BEGIN { printf "%.1f", b / 1048576 }')
qg=build-bench/bench/qg_bench
py=/usr/bin/python3

# measure TOOL OP COMMAND...: runs the command 3 times, prints one result line.
measure() {
  local tool=$1 op=$2; shift 2
  local times=() mems=() i t
  for i in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$out/time.txt" "$@" > /dev/null
    read -r t m < <(tail -n 1 "$out/time.txt")
    times+=("$t"); mems+=("$m")
  done
  local sec mib
  sec=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 2p)
  mib=$(printf '%s\n' "${mems[@]}" | sort -g | sed -n 2p | awk '{ printf "%.1f", $1 / 1024 }')
  if [ "$json" = 1 ]; then
    printf '{"tool": "%s", "op": "%s", "seconds": %s, "peak_mib": %s, "file_mib": %s}\n' \
      "$tool" "$op" "$sec" "$mib" "$file_mib"
  else
    printf '%-12s %-16s %9s s %10s MiB   (file %s MiB)\n' "$tool" "$op" "$sec" "$mib" "$file_mib"
  fi
}

[ "$json" = 1 ] || printf '%-12s %-16s %11s %14s\n' tool op seconds "peak memory"
measure quillgrid load-memory "$qg" load-memory "$data"
measure quillgrid index-readonly "$qg" index-readonly "$data"
measure quillgrid save "$qg" save "$data" "$out/saved.csv"
measure quillgrid sort-number "$qg" sort-number "$data"
measure quillgrid sort-text "$qg" sort-text "$data"
measure quillgrid load-model "$qg" load-model "$data"
measure quillgrid edit-undo "$qg" edit-undo "$data" "$out/saved.csv"
# The commands alone (load and save left out), from the driver's own clock.
cmd_sec=$("$qg" edit-undo "$data" "$out/saved.csv" | sed -n 's/^commands_seconds //p')
if [ "$json" = 1 ]; then
  printf '{"tool": "quillgrid", "op": "edit-undo-commands", "seconds": %s}\n' "$cmd_sec"
else
  printf '%-12s %-16s %9s s\n' quillgrid edit-undo-cmds "$cmd_sec"
fi
measure gnu-sort sort-number env LC_ALL=C sort -t, -k4,4 -g "$data"
measure gnu-sort sort-text env LC_ALL=C sort -t, -k2,2 "$data"
measure pandas load-memory "$py" -c \
  "import sys, pandas; pandas.read_csv(sys.argv[1], dtype=str, keep_default_na=False)" "$data"
measure python-csv load-memory "$py" -c \
  "import sys, csv; rows = list(csv.reader(open(sys.argv[1], newline='')))" "$data"
measure miller load-memory mlr --icsv --ocsv cat "$data"
measure wc scan wc -l "$data"
rm -f "$out/saved.csv" "$out/time.txt"
