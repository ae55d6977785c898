#!/bin/sh
# Instructions per Maestro move under callgrind over positions of real matches, or with items per slice of
# one work unit in its two-player endings: median and slowest.
#   bench/maestro/maestro_instructions.sh [BUILD_DIR] [POSITIONS [items]]  (defaults: build, 1000)
set -eu
build=${1:-build}
count=${2:-1000}
mode=${3:-}
program=$build/bench/maestro/maestro_instructions
[ -x "$program" ] || { echo "missing $program: build the target maestro_instructions first"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanda-callgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$work/moves.%p" "$program" "$count" $mode >/dev/null 2>"$work/valgrind.txt" ||
    { cat "$work/valgrind.txt"; exit 1; }
# Each dump after a move or slice (moves.PID.N) holds its total; the file written at exit is left out.
find "$work" -name 'moves.*.*' -exec grep -h '^totals:' {} + | awk '{print $2}' | sort -n >"$work/counts"
awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no moves counted"; exit 1 }
    printf "counted %d\nmedian %d instructions\nslowest %d instructions\nmean %d instructions\n",
        NR, v[int((NR + 1) / 2)], v[NR], total / NR } { total += $1 }' "$work/counts"
