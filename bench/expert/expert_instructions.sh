#!/bin/sh
# Instructions per Experto move under callgrind over positions of real matches: median and slowest.
#   bench/expert/expert_instructions.sh [BUILD_DIR] [POSITIONS]     (defaults: build, 1000)
set -eu
build=${1:-build}
count=${2:-1000}
program=$build/bench/expert/expert_instructions
[ -x "$program" ] || { echo "missing $program: build the target expert_instructions first"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanda-callgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$work/moves.%p" "$program" "$count" >/dev/null 2>"$work/valgrind.txt" ||
    { cat "$work/valgrind.txt"; exit 1; }
# Each dump after a move (moves.PID.N) holds that move's total; the file written at exit is left out.
grep -h '^totals:' "$work"/moves.*.* | awk '{print $2}' | sort -n >"$work/counts"
awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "no moves counted"; exit 1 }
    printf "moves %d\nmedian %d instructions\nslowest %d instructions\nmean %d instructions\n",
        NR, v[int((NR + 1) / 2)], v[NR], total / NR } { total += $1 }' "$work/counts"
