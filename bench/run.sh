#!/usr/bin/env bash
# Times whole processes on a generated 1,000,000-row CSV: Quillgrid's load, read-only indexing,
# load-then-save, load-then-sort, load through the table model and a column filter, beside common
# tools on the same file. Median of 3 runs.
#   bench/run.sh [--json] [--rows N] [--ops OP,OP...] [--large]
# --large runs the view ops on a 10,000,000-row file as well.
# Ops: load-memory index-readonly save sort-number sort-text sort-undo model-load edit-undo filter scan
# open-window dedupe-rows column-upper view-first-frame view-scroll json-import json-export print-pdf
# (default all).
# pandas, Miller and jq are installed only when an op that compares with them runs; when they cannot
# be installed, their lines say so and the run goes on.
set -euo pipefail
cd "$(dirname "$0")/.."
json=0
rows=1000000
ops=all
large=0
while [ $# -gt 0 ]; do
  case "$1" in
    --json) json=1 ;;
    --rows) rows=$2; shift ;;
    --ops) ops=$2; shift ;;
    --large) large=1 ;;
    *) echo "usage: bench/run.sh [--json] [--rows N] [--ops OP,OP...] [--large]" >&2; exit 2 ;;
  esac
  shift
done

wants() { [ "$ops" = all ] || [[ ",$ops," == *",$1,"* ]]; }

source scripts/setup.sh
quillgrid_install_packages time >&2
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

# measure_load TOOL OP COMMAND...: as measure, and the line also gives "load_seconds", the median
# of the "load_seconds N" lines that the command prints (the part of the run spent reading the
# input into the tool's own form), or $load_seconds when the command prints none.
measure_load() {
  local tool=$1 op=$2; shift 2
  local times=() mems=() loads=() i t m l
  for i in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$out/time.txt" "$@" > "$out/stdout.txt"
    read -r t m < <(tail -n 1 "$out/time.txt")
    l=$(sed -n 's/^load_seconds //p' "$out/stdout.txt" | tail -n 1)
    times+=("$t"); mems+=("$m"); loads+=("${l:-${load_seconds:-null}}")
  done
  local sec mib load
  sec=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 2p)
  mib=$(printf '%s\n' "${mems[@]}" | sort -g | sed -n 2p | awk '{ printf "%.1f", $1 / 1024 }')
  load=$(printf '%s\n' "${loads[@]}" | sort -g | sed -n 2p)
  rm -f "$out/stdout.txt"
  if [ "$json" = 1 ]; then
    printf '{"tool": "%s", "op": "%s", "seconds": %s, "peak_mib": %s, "load_seconds": %s, "file_mib": %s}\n' \
      "$tool" "$op" "$sec" "$mib" "$load" "$file_mib"
  else
    printf '%-12s %-16s %9s s %10s MiB   (load %s s; file %s MiB)\n' "$tool" "$op" "$sec" "$mib" "$load" "$file_mib"
  fi
}

# skip TOOL OP REASON: the result line of a comparison that could not run.
skip() {
  if [ "$json" = 1 ]; then
    printf '{"tool": "%s", "op": "%s", "skipped": "%s"}\n' "$1" "$2" "$3"
  else
    printf '%-12s %-16s skipped: %s\n' "$1" "$2" "$3"
  fi
}

# ready PACKAGE CHECK...: true when CHECK passes, after installing PACKAGE if it did not.
ready() {
  local package=$1; shift
  "$@" > /dev/null 2>&1 && return 0
  quillgrid_install_packages "$package" >&2 || true
  "$@" > /dev/null 2>&1
}
pandas_ready() { ready python3-pandas "$py" -c "import pandas"; }
miller_ready() { ready miller mlr --version; }
jq_ready() { ready jq jq --version; }

[ "$json" = 1 ] || printf '%-12s %-16s %11s %14s\n' tool op seconds "peak memory"
if wants load-memory; then
  measure quillgrid load-memory "$qg" load-memory "$data"
  if pandas_ready; then
    measure pandas load-memory "$py" -c \
      "import sys, pandas; pandas.read_csv(sys.argv[1], dtype=str, keep_default_na=False)" "$data"
  else
    skip pandas load-memory "python3-pandas is not installed and could not be installed"
  fi
  measure python-csv load-memory "$py" -c \
    "import sys, csv; rows = list(csv.reader(open(sys.argv[1], newline='')))" "$data"
  if miller_ready; then
    measure miller load-memory mlr --icsv --ocsv cat "$data"
  else
    skip miller load-memory "miller is not installed and could not be installed"
  fi
fi
wants index-readonly && measure quillgrid index-readonly "$qg" index-readonly "$data"
wants save && measure quillgrid save "$qg" save "$data" "$out/saved.csv"
if wants sort-number; then
  measure quillgrid sort-number "$qg" sort-number "$data"
  measure gnu-sort sort-number env LC_ALL=C sort -t, -k4,4 -g "$data"
fi
if wants sort-text; then
  measure quillgrid sort-text "$qg" sort-text "$data"
  measure gnu-sort sort-text env LC_ALL=C sort -t, -k2,2 "$data"
fi
if wants sort-undo; then
  # A sort command by the amount column and its undo, timed inside the process against the
  # data layer's sort alone (the line it prints), then as a whole process.
  [ "$json" = 1 ] || "$qg" sort-undo "$data"
  measure quillgrid sort-undo "$qg" sort-undo "$data"
fi
wants model-load && measure quillgrid model-load "$qg" model-load "$data"
if wants edit-undo; then
  measure quillgrid edit-undo "$qg" edit-undo "$data" "$out/saved.csv"
  # The commands alone (load and save left out), from the driver's own clock.
  cmd_sec=$("$qg" edit-undo "$data" "$out/saved.csv" | sed -n 's/^commands_seconds //p')
  if [ "$json" = 1 ]; then
    printf '{"tool": "quillgrid", "op": "edit-undo-commands", "seconds": %s}\n' "$cmd_sec"
  else
    printf '%-12s %-16s %9s s\n' quillgrid edit-undo-cmds "$cmd_sec"
  fi
fi
if wants filter; then
  # Rows of the name column that contain "ar" (case-sensitive in all three).
  measure quillgrid filter "$qg" filter "$data"
  if miller_ready; then
    measure miller filter mlr --icsv --ocsv filter '$name =~ "ar"' "$data"
  else
    skip miller filter "miller is not installed and could not be installed"
  fi
  if pandas_ready; then
    measure pandas filter "$py" -c "import sys, pandas
df = pandas.read_csv(sys.argv[1], dtype=str, keep_default_na=False)
df[df['name'].str.contains('ar')]" "$data"
  else
    skip pandas filter "python3-pandas is not installed and could not be installed"
  fi
fi
wants scan && measure wc scan wc -l "$data"
if wants open-window; then
  # The whole program's window on the file until its first painted frame, beside model-load.
  measure quillgrid open-window "$qg" open-window "$data"
  wants model-load || measure quillgrid model-load "$qg" model-load "$data"
fi
if wants dedupe-rows; then
  # Duplicate rows found by hashing and removed in one command, timed in the process beside
  # the load of the file through the model (target: the removal under the load).
  if [ "$json" = 1 ]; then "$qg" dedupe-rows "$data" --json; else "$qg" dedupe-rows "$data"; fi
fi
if wants column-upper; then
  # Upper-casing the whole name column through the table view (one undo step) and its undo,
  # against the load of the same file into the view; the target is an op under the load time.
  cu=$("$qg" column-upper "$data")
  cu_load=$(sed -n 's/^load_seconds //p' <<< "$cu")
  cu_op=$(sed -n 's/^op_seconds //p' <<< "$cu")
  cu_undo=$(sed -n 's/^undo_seconds //p' <<< "$cu")
  if [ "$json" = 1 ]; then
    printf '{"tool": "quillgrid", "op": "column-upper", "seconds": %s, "undo_seconds": %s, "load_seconds": %s}\n' \
      "$cu_op" "$cu_undo" "$cu_load"
  else
    printf '%-12s %-16s %9s s   (undo %s s; load %s s)\n' quillgrid column-upper "$cu_op" "$cu_undo" "$cu_load"
  fi
fi
if wants view-first-frame || wants view-scroll; then
  # The table view over the model of the file (offscreen): the driver's own line (time, and its
  # peak memory after the load against the peak with the view), then the whole process.
  for size in "$rows" $([ "$large" = 1 ] && echo 10000000); do
    view_data="$out/bench_${size}.csv"
    [ -f "$view_data" ] || "$qg" generate "$view_data" "$size"
    for op in view-first-frame view-scroll; do
      wants "$op" || continue
      [ "$json" = 1 ] || "$qg" "$op" "$view_data"
      data_mib=$file_mib
      file_mib=$(awk -v b="$(stat -c %s "$view_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
      measure quillgrid "$op" "$qg" "$op" "$view_data"
      file_mib=$data_mib
    done
  done
fi
if wants json-import || wants json-export || wants print-pdf; then
  # A JSON array of as many objects with 10 members (about 100 bytes each), to a table and back,
  # and the first 100,000 rows of that table printed to PDF. "load_seconds": for an import the
  # read of the JSON file (for jq its parse alone, "jq empty"), for an export or a print the
  # load of the CSV table.
  json_data="$out/bench_${rows}.json"
  [ -f "$json_data" ] || "$qg" generate-json "$json_data" "$rows"
  json_table="$out/bench_${rows}_json.csv"
  [ -f "$json_table" ] || "$qg" json-import "$json_data" "$json_table" > /dev/null
  csv_mib=$file_mib
  if wants json-import; then
    file_mib=$(awk -v b="$(stat -c %s "$json_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure_load quillgrid json-import "$qg" json-import "$json_data" "$out/imported.csv"
    if pandas_ready; then
      measure_load pandas json-import "$py" -c "import sys, time, io, pandas
t = time.perf_counter()
text = open(sys.argv[1], encoding='utf-8').read()
print('load_seconds %.3f' % (time.perf_counter() - t))
pandas.read_json(io.StringIO(text)).to_csv(sys.argv[2], index=False)" "$json_data" "$out/imported.csv"
    else
      skip pandas json-import "python3-pandas is not installed and could not be installed"
    fi
    if jq_ready; then
      jq_start=$(date +%s.%N)
      jq empty "$json_data"
      load_seconds=$(awk -v a="$jq_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
      measure_load jq json-import jq -c '.[]' "$json_data"
      unset load_seconds
    else
      skip jq json-import "jq is not installed and could not be installed"
    fi
  fi
  if wants json-export; then
    file_mib=$(awk -v b="$(stat -c %s "$json_table")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure_load quillgrid json-export "$qg" json-export "$json_table" "$out/exported.json"
    if pandas_ready; then
      measure_load pandas json-export "$py" -c "import sys, time, pandas
t = time.perf_counter()
df = pandas.read_csv(sys.argv[1])
print('load_seconds %.3f' % (time.perf_counter() - t))
df.to_json(sys.argv[2], orient='records')" "$json_table" "$out/exported.json"
    else
      skip pandas json-export "python3-pandas is not installed and could not be installed"
    fi
  fi
  if wants print-pdf; then
    file_mib=$(awk -v b="$(stat -c %s "$json_table")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure_load quillgrid print-pdf "$qg" print-pdf "$json_table" "$out/printed.pdf"
  fi
  file_mib=$csv_mib
  rm -f "$out/imported.csv" "$out/exported.json" "$out/printed.pdf"
fi
rm -f "$out/saved.csv" "$out/time.txt"
