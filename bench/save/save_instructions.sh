#!/bin/sh
# Instructions of one save (the bytes made, the file replaced with its flushes) and one load (read and
# checked) under callgrind, each the mean over TIMES of them.
#   bench/save/save_instructions.sh [BUILD_DIR] [TIMES]     (defaults: build, 100)
set -eu
build=${1:-build}
times=${2:-100}
program=$build/bench/save/save_instructions
[ -x "$program" ] || { echo "missing $program: build the target save_instructions first"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanda-callgrind.XXXXXX")
trap 'rm -rf "$work"' EXIT
for function in save_once load_once; do
    valgrind --tool=callgrind --toggle-collect="$function" --callgrind-out-file="$work/$function.out" \
        "$program" "$work" "$times" >/dev/null 2>"$work/valgrind.txt" || { cat "$work/valgrind.txt"; exit 1; }
    total=$(grep '^totals:' "$work/$function.out" | awk '{print $2}')
    echo "$function: $((total / times)) instructions"
done
