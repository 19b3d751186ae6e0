#!/usr/bin/env bash
# Times whole processes on a generated 1,000,000-row CSV: Quillgrid's load, read-only indexing,
# load-then-save, load-then-sort, load through the table model and a column filter, beside common
# tools on the same file. Median of 3 runs.
#   bench/run.sh [--json] [--rows N] [--ops OP,OP...] [--large] [--cores N]
# --large runs the view ops on a 10,000,000-row file as well (ops view-first-frame-10m,
# view-scroll-10m), the window on it (open-window-10m, beside model-load-10m), and the
# 10,000,000-row ops (load-memory, save, sort-number, sort-text,
# sort-save: a sort followed by a save) beside DuckDB (installed from the npm registry into
# bench/out/duckdb when missing), pandas and GNU sort, and op huge-cell (the window's first frame
# on a one-line file of a single 50 MB cell, beside that file's load, and making the cell current;
# then a 50 MB line of 5,000,000 fields).
# Each of the 10,000,000-row ops ends with a "compare" line: Quillgrid's seconds beside DuckDB's
# in the same run, and how many times faster Quillgrid was ("speedup").
# --cores N: every measured process (Quillgrid and its peers alike) runs pinned with taskset to
# the first N processors of this shell's set; DuckDB is given as many threads. Quillgrid takes
# its thread count from the set it runs on, so runs at 1, 2 and 4 cores show its scaling.
# --languages CODE,CODE...: op open-window in each of these interface languages (codes as "en",
# "de", "ja"), the languages taken in turn three times over, so that a slower machine moment
# falls on each alike; a line's op is "open-window" in English, "open-window-CODE" in another.
# --json: one object per line with "tool", "op", "seconds", "peak_mib", the driver's own figures,
# "cores" and "cpus" (the processors the measured process could run on), "load_avg" (the
# one-minute load average as the measure began) and, beside a file, "peak_to_file".
# Ops: load-memory load-memory-wide read-floor index-readonly save save-floor sort-number sort-text sort-undo
# model-load edit-undo filter scan
# open-window (with an open-window-floor line beside it) dedupe-rows column-upper view-first-frame
# view-scroll json-import json-export xml-import (with an xml-read-floor line beside it) print-pdf prompt-preview find-all replace-all stats unique-values pivot
# split-rows compare-columns merge-join sort-save huge-cell open-window-10m (default all; sort-save,
# huge-cell and open-window-10m run with --large).
# The floors (tool "floor") move the file's bytes alone: read-floor reads it into fresh memory as
# the load reads it, save-floor writes it and makes it durable as the save does, xml-read-floor
# reads an XML file with Qt's XML reader alone (under xml-import). Each is measured
# right after its op (load-memory, save) on the same file and clock, also at 10,000,000 rows with
# --large, and followed by a "compare" line when its op ran (see the README).
# Chart ops: chart-scatter chart-line (beside matplotlib, installed from Debian only when they run).
# pandas, Miller and jq are installed only when an op that compares with them runs; when they cannot
# be installed, their lines say so and the run goes on.
set -euo pipefail
cd "$(dirname "$0")/.."
json=0
rows=1000000
ops=all
large=0
cores=
languages=en
while [ $# -gt 0 ]; do
  case "$1" in
    --json) json=1 ;;
    --rows) rows=$2; shift ;;
    --ops) ops=$2; shift ;;
    --large) large=1 ;;
    --cores) cores=$2; shift ;;
    --languages) languages=$2; shift ;;
    *) echo "usage: bench/run.sh [--json] [--rows N] [--ops OP,OP...] [--large] [--cores N] [--languages CODE,CODE...]" >&2; exit 2 ;;
  esac
  shift
done

# The processors of this shell's set, one a line ("0-3,6" as 0 1 2 3 6).
own_cpus() {
  awk '/^Cpus_allowed_list/ { print $2 }' /proc/self/status | tr ',' '\n' |
    awk -F- '{ if (NF == 2) for (i = $1; i <= $2; ++i) print i; else print $1 }'
}
if [ -n "$cores" ]; then
  if ! [[ "$cores" =~ ^[1-9][0-9]*$ ]] || [ "$cores" -gt "$(own_cpus | wc -l)" ]; then
    echo "--cores: give a number from 1 to $(own_cpus | wc -l)" >&2
    exit 2
  fi
  cpus=$(own_cpus | head -n "$cores" | paste -sd, -)
  pin=(taskset -c "$cpus")
else
  cores=$(own_cpus | wc -l)
  cpus=$(own_cpus | paste -sd, -)
  pin=()
fi

wants() { [ "$ops" = all ] || [[ ",$ops," == *",$1,"* ]]; }

source scripts/setup.sh
quillgrid_install_packages time util-linux >&2
quillgrid_build build-bench Release -DBUILD_TESTING=OFF >&2

out=bench/out
mkdir -p "$out"
data="$out/bench_${rows}.csv"
[ -f "$data" ] || build-bench/bench/qg_bench generate "$data" "$rows"
file_mib=$(awk -v b="$(stat -L -c %s "$data")" 'BEGIN { printf "%.1f", b / 1048576 }')
qg=build-bench/bench/qg_bench
py=/usr/bin/python3

# measure TOOL OP COMMAND...: runs the command 3 times, prints one result line. The lines
# "name value" the command prints (the driver's own clocks: load_seconds, op_seconds,
# first_frame_ms, ...) join the result line, each the median of the runs; they stay in
# $out/figures.txt for the caller until the next measure.
# "load_seconds" joins the line when $load_seconds is set and the driver printed none: the
# tool's load of the same file, for ops that load first. "model_load_seconds" joins it when
# $model_load_seconds is set: the model-load of the same file in the same run.
load_seconds=
model_load_seconds=
# The keys every JSON line carries: the processors and the load as the measure began.
stamp() { printf '"cores": %s, "cpus": "%s", "load_avg": %s' "$cores" "$cpus" "${load_avg:-$(cut -d' ' -f1 /proc/loadavg)}"; }
load_avg=
measure() {
  local tool=$1 op=$2; shift 2
  local times=() mems=() i t
  load_avg=$(cut -d' ' -f1 /proc/loadavg)
  : > "$out/figures_all.txt"
  for i in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$out/time.txt" "${pin[@]}" "$@" > "$out/stdout.txt"
    read -r t m < <(tail -n 1 "$out/time.txt")
    times+=("$t"); mems+=("$m")
    grep -E '^[a-z0-9_]+ -?[0-9.]+$' "$out/stdout.txt" >> "$out/figures_all.txt" || true
  done
  local sec mib
  sec=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 2p)
  mib=$(printf '%s\n' "${mems[@]}" | sort -g | sed -n 2p | awk '{ printf "%.1f", $1 / 1024 }')
  # The median of each figure, in the order the driver printed them.
  awk '{ if (!($1 in n)) order[++keys] = $1; v[$1, ++n[$1]] = $2 }
       END { for (k = 1; k <= keys; ++k) { name = order[k]; c = n[name]
               for (i = 1; i <= c; ++i) s[i] = v[name, i]
               for (i = 2; i <= c; ++i) for (j = i; j > 1 && s[j - 1] + 0 > s[j] + 0; --j) { x = s[j]; s[j] = s[j - 1]; s[j - 1] = x }
               print name, s[int((c + 1) / 2)] } }' "$out/figures_all.txt" > "$out/figures.txt"
  # A driver that prints "seconds" times its op alone: that is the line's "seconds", and the
  # whole process joins the line as "process_seconds".
  if grep -q '^seconds ' "$out/figures.txt"; then
    echo "process_seconds $sec" >> "$out/figures.txt"
    sec=$(awk '$1 == "seconds" { print $2 }' "$out/figures.txt")
    sed -i '/^seconds /d' "$out/figures.txt"
  fi
  if [ -n "$load_seconds" ] && ! grep -q '^load_seconds ' "$out/figures.txt"; then
    echo "load_seconds $load_seconds" >> "$out/figures.txt"
  fi
  [ -z "$model_load_seconds" ] || echo "model_load_seconds $model_load_seconds" >> "$out/figures.txt"
  last_seconds=$sec
  if [ "$json" = 1 ]; then
    printf '{"tool": "%s", "op": "%s", "seconds": %s, "peak_mib": %s, "file_mib": %s, "peak_to_file": %s%s, %s}\n' \
      "$tool" "$op" "$sec" "$mib" "$file_mib" "$(awk -v m="$mib" -v f="$file_mib" 'BEGIN { printf "%.2f", m / f }')" \
      "$(awk '{ printf ", \"%s\": %s", $1, $2 }' "$out/figures.txt")" "$(stamp)"
  else
    printf '%-12s %-16s %9s s %10s MiB   (file %s MiB)%s\n' "$tool" "$op" "$sec" "$mib" "$file_mib" \
      "$(awk '{ printf " %s %s", $1, $2 }' "$out/figures.txt")"
  fi
  measured_mib=$mib
}

# figure NAME: a figure of the last measure (empty when its driver printed none).
figure() { awk -v name="$1" '$1 == name { print $2 }' "$out/figures.txt"; }

# skip TOOL OP REASON: the result line of a comparison that could not run.
skip() {
  if [ "$json" = 1 ]; then
    printf '{"tool": "%s", "op": "%s", "seconds": null, "peak_mib": null, "skipped": "%s", %s}\n' "$1" "$2" "$3" "$(stamp)"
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
# DuckDB from the npm registry, installed into bench/out/duckdb only when an op compares with it,
# with a thread for each processor the measured processes may use.
duck="env THREADS=$cores NODE_PATH=$out/duckdb/node_modules node bench/duckdb_op.cjs"
duckdb_ready() {
  NODE_PATH=$out/duckdb/node_modules node -e "require('@duckdb/node-api')" > /dev/null 2>&1 && return 0
  command -v npm > /dev/null || quillgrid_install_packages npm >&2 || return 1
  npm install --prefix "$out/duckdb" --no-audit --no-fund @duckdb/node-api > /dev/null 2>&1
  NODE_PATH=$out/duckdb/node_modules node -e "require('@duckdb/node-api')" > /dev/null 2>&1
}
pandas_ready() { ready python3-pandas "$py" -c "import pandas"; }
pandas_xml_ready() { pandas_ready && ready python3-lxml "$py" -c "import lxml"; }
miller_ready() { ready miller mlr --version; }
jq_ready() { ready jq jq --version; }

# floor_beside FLOOR FILE [OP_SECONDS [SUFFIX]]: the floor under an op on the same file (tool
# "floor", bench/floors.cpp), when it is wanted: read-floor under load-memory, save-floor under
# save (into the save's own target, which it replaces as the save does). With OP_SECONDS, the op's
# own timed figure in this run (load-memory's "load_seconds", save's "op_seconds"), a "compare"
# line follows with both and "ratio", how many times its floor the op took. SUFFIX ends the names
# of the floor and its op ("-wide": read-floor-wide under load-memory-wide).
floor_beside() {
  local floor=$1 file=$2 op_seconds=${3:-} suffix=${4:-} op
  wants "$floor" || return 0
  case $floor in
    read-floor) op=load-memory$suffix; measure floor "$floor$suffix" "$qg" read-floor "$file" ;;
    save-floor) op=save$suffix; measure floor "$floor$suffix" "$qg" save-floor "$file" "$out/saved.csv" ;;
    xml-read-floor) op=xml-import$suffix; measure floor "$floor$suffix" "$qg" xml-read-floor "$file" ;;
  esac
  [ -n "$op_seconds" ] || return 0
  local ratio
  ratio=$(awk -v o="$op_seconds" -v f="$last_seconds" 'BEGIN { printf "%.2f", (f > 0 ? o / f : 0) }')
  if [ "$json" = 1 ]; then
    printf '{"tool": "compare", "op": "%s", "quillgrid_seconds": %s, "floor_seconds": %s, "ratio": %s, "file_mib": %s, %s}\n' \
      "$floor$suffix" "$op_seconds" "$last_seconds" "$ratio" "$file_mib" "$(stamp)"
  else
    printf '%-12s %-16s %9s x its floor\n' quillgrid "$op" "$ratio"
  fi
}

[ "$json" = 1 ] || printf '%-12s %-16s %11s %14s\n' tool op seconds "peak memory"
if wants load-memory; then
  measure quillgrid load-memory "$qg" load-memory "$data"
  floor_beside read-floor "$data" "$(figure load_seconds)"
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
wants load-memory || floor_beside read-floor "$data"
if wants load-memory-wide; then
  # The load of records four times as wide: a quarter of the rows, each of the 10 generated cells
  # four times over (40 columns, about 300 bytes a record), beside its read-floor
  # (read-floor-wide).
  wide_data="$out/bench_${rows}_wide.csv"
  [ -f "$wide_data" ] || "$qg" generate "$wide_data" $((rows / 4)) 4
  data_mib=$file_mib
  file_mib=$(awk -v b="$(stat -L -c %s "$wide_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
  measure quillgrid load-memory-wide "$qg" load-memory "$wide_data"
  floor_beside read-floor "$wide_data" "$(figure load_seconds)" -wide
  file_mib=$data_mib
fi
wants index-readonly && measure quillgrid index-readonly "$qg" index-readonly "$data"
wants save && measure quillgrid save "$qg" save "$data" "$out/saved.csv"
floor_beside save-floor "$data" "$(wants save && figure op_seconds)"
if wants sort-number; then
  measure quillgrid sort-number "$qg" sort-number "$data"
  measure gnu-sort sort-number env LC_ALL=C sort -t, -k4,4 -g "$data"
fi
if wants sort-text; then
  measure quillgrid sort-text "$qg" sort-text "$data"
  measure gnu-sort sort-text env LC_ALL=C sort -t, -k2,2 "$data"
fi
if wants sort-undo; then
  # A sort command by the amount column and its undo as a whole process; inside it, the command
  # with redo and undo (op_seconds) against the data layer's sort alone (data_sort_seconds).
  measure quillgrid sort-undo "$qg" sort-undo "$data"
fi
wants model-load && measure quillgrid model-load "$qg" model-load "$data"
if wants edit-undo; then
  measure quillgrid edit-undo "$qg" edit-undo "$data" "$out/saved.csv"
  # The commands alone (load and save left out), from the driver's own clock.
  cmd_sec=$(figure commands_seconds)
  if [ "$json" = 1 ]; then
    printf '{"tool": "quillgrid", "op": "edit-undo-commands", "seconds": %s, "peak_mib": %s, %s}\n' "$cmd_sec" "$measured_mib" "$(stamp)"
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
  # The whole program's window on the file until its first painted frame, beside model-load;
  # in several languages, each in turn.
  IFS=, read -r -a language_list <<< "$languages"
  rounds=1
  [ "${#language_list[@]}" -gt 1 ] && rounds=3
  for _ in $(seq "$rounds"); do
    for language in "${language_list[@]}"; do
      op=open-window
      [ "$language" = en ] || op=open-window-$language
      QUILLGRID_BENCH_LANGUAGE=$language measure quillgrid "$op" "$qg" open-window "$data"
    done
  done
  wants model-load || measure quillgrid model-load "$qg" model-load "$data"
  # The floor under it: Qt's plain main window and table view on a model of the file's shape,
  # with no load, menus or panels, until its first frame, on the same clock.
  measure qt-widgets open-window-floor "$qg" open-window-floor "$data"
fi
if wants dedupe-rows; then
  # Duplicate rows found by hashing and removed in one command, timed in the process beside
  # the load of the file through the model (target: the removal under the load).
  load_avg=$(cut -d' ' -f1 /proc/loadavg)
  if [ "$json" = 1 ]; then
    "${pin[@]}" "$qg" dedupe-rows "$data" --json | sed "s/^{/{$(stamp), /"
  else
    "${pin[@]}" "$qg" dedupe-rows "$data"
  fi
fi
if wants prompt-preview; then
  # 20 characters typed into the series prompt and into the random-number prompt over a whole
  # column, one paint per keystroke; p95_ms against p95_ms_small (the same over 1,000 rows).
  # Target: p95_ms within 1.5 x p95_ms_small (the preview is drawn, only where painted).
  measure quillgrid prompt-preview "$qg" prompt-preview "$data"
fi
if wants find-all; then
  # Find All through the find bar for a text in every row of the date column, until the results
  # list is filled ("seconds": the Find All alone), beside the model's load of the same file.
  # Targets: seconds <= model-load's seconds; peak <= 1.5 x model-load's peak.
  measure quillgrid find-all "$qg" find-all "$data"
  wants model-load || measure quillgrid model-load "$qg" model-load "$data"
fi
if wants replace-all; then
  # Replace All through the find bar over the whole table ("seconds": the Replace All alone,
  # "undo_seconds" its undo), beside the model's load of the same file: "-" by "/" in the
  # generated file (every row's date and code hold one), then "foo" by "X" in a file of one
  # 5 MiB cell holding it 100,000 times (op replace-all-cell, beside model-load-cell).
  # Targets: the 1,000,000 rows under model-load's seconds; the cell under 0.1 s.
  measure quillgrid replace-all "$qg" replace-all "$data" - /
  wants model-load || wants find-all || measure quillgrid model-load "$qg" model-load "$data"
  cell_data="$out/replace_cell_5mib.csv"
  [ -f "$cell_data" ] || "$qg" generate-cell "$cell_data" 5 100000
  data_mib=$file_mib
  file_mib=$(awk -v b="$(stat -L -c %s "$cell_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
  measure quillgrid replace-all-cell "$qg" replace-all "$cell_data" foo X
  measure quillgrid model-load-cell "$qg" model-load "$cell_data"
  file_mib=$data_mib
fi
if wants stats || wants unique-values || wants pivot; then
  # The analysis tabs on the loaded model ("seconds": the analysis alone; "end_to_end_seconds":
  # the model load plus the analysis), beside pandas and DuckDB from the file (their own clocks:
  # the analysis after the read, and the read plus the analysis).
  an_pandas=0; pandas_ready && an_pandas=1
  an_duckdb=0; duckdb_ready && an_duckdb=1
  for op in stats unique-values pivot; do
    wants "$op" || continue
    # The pivot is the Pivot Table tab: the grouping, the measures and the table shown.
    measure quillgrid "$op" "$qg" "$op" "$data"
    if [ "$an_pandas" = 1 ]; then
      measure pandas "$op" "$py" bench/analysis_pandas.py "$op" "$data"
    else
      skip pandas "$op" "python3-pandas is not installed and could not be installed"
    fi
    if [ "$an_duckdb" = 1 ]; then
      measure duckdb "$op" $duck "$op" "$data"
    else
      skip duckdb "$op" "@duckdb/node-api could not be installed from the npm registry"
    fi
  done
fi
if wants column-upper; then
  # Upper-casing the whole name column through the table view (one undo step) and its undo,
  # against the load of the same file into the view; the target is an op under the load time.
  load_avg=$(cut -d' ' -f1 /proc/loadavg)
  cu=$("${pin[@]}" "$qg" column-upper "$data")
  cu_load=$(sed -n 's/^load_seconds //p' <<< "$cu")
  cu_op=$(sed -n 's/^op_seconds //p' <<< "$cu")
  cu_undo=$(sed -n 's/^undo_seconds //p' <<< "$cu")
  cu_mib=$(sed -n 's/^peak_mib //p' <<< "$cu")
  if [ "$json" = 1 ]; then
    printf '{"tool": "quillgrid", "op": "column-upper", "seconds": %s, "undo_seconds": %s, "load_seconds": %s, "peak_mib": %s, %s}\n' \
      "$cu_op" "$cu_undo" "$cu_load" "$cu_mib" "$(stamp)"
  else
    printf '%-12s %-16s %9s s   (undo %s s; load %s s)\n' quillgrid column-upper "$cu_op" "$cu_undo" "$cu_load"
  fi
fi
if wants split-rows; then
  # The file into 10 files of 100,000 data rows each (every file with the header row), through
  # the split engine as the split window runs it: the table is loaded first (load_seconds), then
  # the split is planned and written on the window's worker (seconds; op_cpu_seconds is the
  # processor time it took, all threads, which a shared machine does not inflate). Beside it GNU split
  # into 10 files by line count and Miller's split; each writes into its own folder.
  split_out="$out/split"
  rm -rf "$split_out"
  mkdir -p "$split_out/quillgrid" "$split_out/gnu" "$split_out/miller"
  measure quillgrid split-rows "$qg" split-rows "$data" "$split_out/quillgrid"
  split_lines=$(( $(wc -l < "$data") / 10 + 1 ))
  measure gnu-split split-rows split -l "$split_lines" -d "$data" "$split_out/gnu/part_"
  if miller_ready; then
    measure miller split-rows mlr --csv split -n 100000 --prefix "$split_out/miller/part" "$data"
  else
    skip miller split-rows "miller is not installed and could not be installed"
  fi
  rm -rf "$split_out"
fi
if wants compare-columns; then
  # The category column (5) against the note column (9): each side's distinct values are kept
  # as the column is read, so the compare's own peak memory (compare_peak_mib, above the loaded
  # table) stays under twice the two columns' text (text_mib; target ratio < 2).
  measure quillgrid compare-columns "$qg" compare-columns "$data" 5 9
  # The id column (0) against the code column (8): a million distinct ids, all listed; the
  # values are kept once in blocks and the lists refer to them (target ratio < 2 here too).
  measure quillgrid compare-columns-distinct "$qg" compare-columns "$data" 0 8
fi
if wants view-first-frame || wants view-scroll; then
  # The table view over the model of the file (offscreen) as a whole process; inside it the
  # load, the first frame from setModel (first_frame_ms), the scroll frames (median_ms,
  # p95_ms) and the peak memory after the load and with the view. The 10,000,000-row runs
  # of --large are the ops view-first-frame-10m and view-scroll-10m.
  for size in "$rows" $([ "$large" = 1 ] && echo 10000000); do
    view_data="$out/bench_${size}.csv"
    [ -f "$view_data" ] || "$qg" generate "$view_data" "$size"
    suffix=$([ "$size" = 10000000 ] && echo -10m || true)
    for op in view-first-frame view-scroll; do
      wants "$op" || continue
      data_mib=$file_mib
      file_mib=$(awk -v b="$(stat -L -c %s "$view_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
      measure quillgrid "$op$suffix" "$qg" "$op" "$view_data"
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
    file_mib=$(awk -v b="$(stat -L -c %s "$json_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure quillgrid json-import "$qg" json-import "$json_data" "$out/imported.csv"
    if pandas_ready; then
      measure pandas json-import "$py" -c "import sys, time, io, pandas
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
      measure jq json-import jq -c '.[]' "$json_data"
      load_seconds=
    else
      skip jq json-import "jq is not installed and could not be installed"
    fi
  fi
  if wants json-export; then
    file_mib=$(awk -v b="$(stat -L -c %s "$json_table")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure quillgrid json-export "$qg" json-export "$json_table" "$out/exported.json"
    if pandas_ready; then
      measure pandas json-export "$py" -c "import sys, time, pandas
t = time.perf_counter()
df = pandas.read_csv(sys.argv[1])
print('load_seconds %.3f' % (time.perf_counter() - t))
df.to_json(sys.argv[2], orient='records')" "$json_table" "$out/exported.json"
    else
      skip pandas json-export "python3-pandas is not installed and could not be installed"
    fi
  fi
  if wants print-pdf; then
    file_mib=$(awk -v b="$(stat -L -c %s "$json_table")" 'BEGIN { printf "%.1f", b / 1048576 }')
    measure quillgrid print-pdf "$qg" print-pdf "$json_table" "$out/printed.pdf"
  fi
  file_mib=$csv_mib
  rm -f "$out/imported.csv" "$out/exported.json" "$out/printed.pdf"
fi
if wants xml-import; then
  # Two XML files of 10 MiB, converted to a table as the import window does it: ordinary records
  # (a few elements with texts and attributes each, op xml-import) and records each holding one
  # tag with as many attributes of one digit as such a text may have (op xml-import-wide), the
  # slowest text the import takes. "mib_per_second": the file's MiB over the conversion's seconds.
  # Beside each, the XML reader's own read of the text (xml-read-floor, with a "compare" line of
  # the conversion's seconds over it) and pandas' read_xml (lxml) writing the same CSV.
  csv_mib=$file_mib
  for shape in ordinary densest; do
    xml_data="$out/bench_10mib_${shape}.xml"
    "$qg" generate-xml "$xml_data" 10 "$shape" > /dev/null
    file_mib=$(awk -v b="$(stat -L -c %s "$xml_data")" 'BEGIN { printf "%.1f", b / 1048576 }')
    suffix=$([ "$shape" = ordinary ] || echo -wide)
    measure quillgrid "xml-import$suffix" "$qg" xml-import "$xml_data" "$out/imported.csv"
    floor_beside xml-read-floor "$xml_data" "$(figure convert_seconds)" "$suffix"
    if pandas_xml_ready; then
      measure pandas "xml-import$suffix" "$py" -c "import sys, time, io, pandas
t = time.perf_counter()
text = open(sys.argv[1], 'rb').read()
print('load_seconds %.3f' % (time.perf_counter() - t))
t = time.perf_counter()
pandas.read_xml(io.BytesIO(text), parser='lxml').to_csv(sys.argv[2], index=False)
print('convert_seconds %.3f' % (time.perf_counter() - t))" "$xml_data" "$out/imported.csv"
    else
      skip pandas "xml-import$suffix" "python3-pandas or python3-lxml is not installed and could not be installed"
    fi
  done
  file_mib=$csv_mib
  rm -f "$out/imported.csv"
fi
rm -f "$out/saved.csv" "$out/time.txt"
if [ "$large" = 1 ]; then
  # The 10,000,000-row ops. Each tool's load-memory median is the "load_seconds" of its ops
  # that load first.
  big="$out/bench_10000000.csv"
  [ -f "$big" ] || "$qg" generate "$big" 10000000
  data_mib=$file_mib
  file_mib=$(awk -v b="$(stat -L -c %s "$big")" 'BEGIN { printf "%.1f", b / 1048576 }')
  qg_load=; dd_load=; pd_load=
  # load-memory runs whenever an op that loads first runs (its time is their "load_seconds").
  loads_first=0
  for op in save sort-number sort-text sort-save; do wants "$op" && loads_first=1; done
  # The peers are made ready only for the ops that compare with them.
  has_duckdb=0; has_pandas=0
  if [ "$loads_first" = 1 ] || wants load-memory; then
    duckdb_ready && has_duckdb=1
    pandas_ready && has_pandas=1
  fi
  pd_read="import sys, pandas; df = pandas.read_csv(sys.argv[1], dtype=str, keep_default_na=False)"
  for op in load-memory save sort-number sort-text sort-save; do
    wants "$op" || { [ "$op" = load-memory ] && [ "$loads_first" = 1 ]; } || continue
    # quillgrid
    case $op in
      load-memory) measure quillgrid "$op" "$qg" load-memory "$big"; qg_load=$last_seconds ;;
      save|sort-save) load_seconds=$qg_load measure quillgrid "$op" "$qg" "$op" "$big" "$out/saved.csv" ;;
      *) load_seconds=$qg_load measure quillgrid "$op" "$qg" "$op" "$big" ;;
    esac
    qg_seconds=$last_seconds
    case $op in
      load-memory) floor_beside read-floor "$big" "$(figure load_seconds)" ;;
      save) floor_beside save-floor "$big" "$(figure op_seconds)" ;;
    esac
    # DuckDB
    if [ "$has_duckdb" = 1 ]; then
      case $op in
        load-memory) measure duckdb "$op" $duck "$op" "$big"; dd_load=$last_seconds ;;
        *) load_seconds=$dd_load measure duckdb "$op" $duck "$op" "$big" "$out/saved.csv" ;;
      esac
      # Quillgrid beside DuckDB in this run: how many times faster.
      speedup=$(awk -v q="$qg_seconds" -v d="$last_seconds" 'BEGIN { printf "%.2f", (q > 0 ? d / q : 0) }')
      if [ "$json" = 1 ]; then
        printf '{"tool": "compare", "op": "%s", "quillgrid_seconds": %s, "duckdb_seconds": %s, "speedup": %s, %s}\n' \
          "$op" "$qg_seconds" "$last_seconds" "$speedup" "$(stamp)"
      else
        printf '%-12s %-16s %9s x faster than DuckDB\n' quillgrid "$op" "$speedup"
      fi
    else
      skip duckdb "$op" "@duckdb/node-api could not be installed from the npm registry"
    fi
    # pandas (every cell a string, as the editor keeps it)
    if [ "$has_pandas" = 1 ]; then
      case $op in
        load-memory) measure pandas "$op" "$py" -c "$pd_read" "$big"; pd_load=$last_seconds ;;
        save) load_seconds=$pd_load measure pandas "$op" "$py" -c "$pd_read
df.to_csv(sys.argv[2], index=False)" "$big" "$out/saved.csv" ;;
        sort-number|sort-save) load_seconds=$pd_load measure pandas "$op" "$py" -c "$pd_read
df = df.iloc[pandas.to_numeric(df['amount']).argsort(kind='stable')]
if len(sys.argv) > 2: df.to_csv(sys.argv[2], index=False)" "$big" $([ "$op" = sort-save ] && echo "$out/saved.csv") ;;
        sort-text) load_seconds=$pd_load measure pandas "$op" "$py" -c "$pd_read
df = df.sort_values('name', kind='stable')" "$big" ;;
      esac
    else
      skip pandas "$op" "python3-pandas is not installed and could not be installed"
    fi
    # GNU sort (by the same columns; sort-save writes its output file)
    case $op in
      sort-number) measure gnu-sort "$op" env LC_ALL=C sort -s -t, -k4,4 -g "$big" ;;
      sort-text) measure gnu-sort "$op" env LC_ALL=C sort -s -t, -k2,2 "$big" ;;
      sort-save) measure gnu-sort "$op" env LC_ALL=C sort -s -t, -k4,4 -g -o "$out/saved.csv" "$big" ;;
    esac
    load_seconds=
  done
  # The floors whose op did not run.
  wants save || floor_beside save-floor "$big"
  wants load-memory || [ "$loads_first" = 1 ] || floor_beside read-floor "$big"
  if wants open-window-10m; then
    # The window on the 10,000,000-row file, its read-only question answered "Open in Edit
    # Mode" 0.2 s after it shows, until the first frame of its data, beside model-load of the same
    # file in this run ("model_load_seconds": that op's median load_seconds, the load alone by the
    # driver's clock). Target: answer_to_frame_seconds (from the answer to the first frame) at
    # most 1.5 x model_load_seconds; first_frame_seconds counts from the start of the process.
    measure quillgrid model-load-10m "$qg" model-load "$big"
    model_load_seconds=$(figure load_seconds) measure quillgrid open-window-10m "$qg" open-window "$big"
  fi
  file_mib=$data_mib
  if wants huge-cell; then
    # One line of a single 50 MB cell: the window's first frame against the load of the file, and
    # the moves off the cell and back onto it; then one line of 5,000,000 fields.
    for shape in 1 5000000; do
      huge="$out/huge_cell_${shape}.csv"
      [ -f "$huge" ] || "$qg" generate-line "$huge" 50 "$shape"
      data_mib=$file_mib
      file_mib=$(awk -v b="$(stat -L -c %s "$huge")" 'BEGIN { printf "%.1f", b / 1048576 }')
      op=huge-cell; [ "$shape" = 1 ] || op=huge-line
      measure quillgrid "$op-load" "$qg" load-memory "$huge"
      hc_load=$last_seconds
      load_seconds=$hc_load measure quillgrid "$op" "$qg" huge-cell "$huge"
      load_seconds=
      load_avg=$(cut -d' ' -f1 /proc/loadavg)
      hc=$("${pin[@]}" "$qg" huge-cell "$huge")
      hc_current=$(sed -n 's/^current_seconds //p' <<< "$hc")
      if [ "$json" = 1 ]; then
        printf '{"tool": "quillgrid", "op": "%s-current", "seconds": %s, %s}\n' "$op" "$hc_current" "$(stamp)"
      else
        printf '%-12s %-16s %9s s\n' quillgrid "$op-current" "$hc_current"
      fi
      file_mib=$data_mib
      rm -f "$huge"
    done
  fi
fi
if wants chart-scatter || wants chart-line; then
  # Two number columns charted and painted in 10 frames of 1000 x 750 (the first builds the
  # series; the others zoom or hover), beside matplotlib drawing the same points to a PNG of
  # the same size with the Agg backend (its figure alone: the points are read before the clock).
  # Compare first_frame_seconds of both: matplotlib's is its figure drawn without the PNG encoding.
  mpl_ready() { ready python3-matplotlib /usr/bin/python3 -c "import matplotlib, numpy"; }
  for op in chart-scatter chart-line; do
    wants "$op" || continue
    measure quillgrid "$op" build-bench/bench/qg_chart_bench "$op" "$data" "$out/$op.png"
    if mpl_ready; then
      measure matplotlib "$op" /usr/bin/python3 bench/chart_matplotlib.py "${op#chart-}" "$data" "$out/$op-matplotlib.png"
    else
      skip matplotlib "$op" "python3-matplotlib is not installed and could not be installed"
    fi
  done
fi
if wants merge-join; then
  # Two files of $rows rows sharing the key column id, one row per key in each: every record
  # of both, in key order, from the files to the written CSV. Quillgrid's engine runs as the
  # merge window's worker runs it (merge_seconds, write_seconds, spilled). Targets: faster than
  # each peer; peak memory at most 3 times the two files' size.
  ma="$out/merge_a_${rows}.csv"
  mb="$out/merge_b_${rows}.csv"
  [ -f "$ma" ] && [ -f "$mb" ] || build-bench/bench/qg_merge_bench generate "$ma" "$mb" "$rows"
  data_mib=$file_mib
  file_mib=$(awk -v a="$(stat -L -c %s "$ma")" -v b="$(stat -L -c %s "$mb")" 'BEGIN { printf "%.1f", (a + b) / 1048576 }')
  merged="$out/merged.csv"
  measure quillgrid merge-join build-bench/bench/qg_merge_bench merge-join "$ma" "$mb" "$merged"
  if pandas_ready; then
    measure pandas merge-join "$py" -c "import sys, pandas
a = pandas.read_csv(sys.argv[1], dtype=str, keep_default_na=False)
b = pandas.read_csv(sys.argv[2], dtype=str, keep_default_na=False)
a.merge(b, on='id', how='outer', sort=True).to_csv(sys.argv[3], index=False)" "$ma" "$mb" "$merged"
  else
    skip pandas merge-join "python3-pandas is not installed and could not be installed"
  fi
  if miller_ready; then
    measure miller merge-join sh -c 'mlr --icsv --ocsv join --ul --ur -j id -f "$1" then sort -f id "$2" > "$3"' \
      sh "$ma" "$mb" "$merged"
  else
    skip miller merge-join "miller is not installed and could not be installed"
  fi
  if duckdb_ready; then
    measure duckdb merge-join env THREADS=$cores NODE_PATH="$PWD/$out/duckdb/node_modules" \
      node bench/duckdb_merge.cjs "$ma" "$mb" "$merged"
  else
    skip duckdb merge-join "@duckdb/node-api could not be installed from the npm registry"
  fi
  file_mib=$data_mib
  rm -f "$merged"
fi
rm -f "$out/saved.csv" "$out/time.txt" "$out/stdout.txt" "$out/figures.txt" "$out/figures_all.txt"
