#!/bin/sh
# Runs a desktop program and its ARM build the same way and fails unless they give the same bytes.
#   same_output.sh sim   EMULATOR DESKTOP_SIM ARM_SIM OPTIONS...   the logs on standard output
#   same_output.sh store EMULATOR DESKTOP_PROGRAM ARM_PROGRAM        two runs each in a fresh folder:
#                                                                      transcripts and every file written
set -u
mode=$1 emulator=$2 desktop=$3 arm=$4
shift 4
for program in "$desktop" "$arm"; do
    [ -x "$program" ] || { echo "missing program: $program (build the desktop side first)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvanda-arm.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

# The emulator is a command line of its own: it is split into words on purpose.
run_arm() { $emulator "$arm" "$@"; }

# Prints the first differing bytes of two files, then fails.
show_difference() {
    echo "differs: $1 and $2"
    cmp "$1" "$2" | head -n 1
    diff "$1" "$2" | head -n 20
    return 1
}

case $mode in
sim)
    "$desktop" "$@" >"$work/desktop.log" || { echo "desktop simulator failed"; exit 1; }
    run_arm "$@" >"$work/arm.log" || { echo "ARM simulator failed"; exit 1; }
    [ -s "$work/desktop.log" ] || { echo "the simulator wrote no log"; exit 1; }
    cmp -s "$work/desktop.log" "$work/arm.log" || show_difference "$work/desktop.log" "$work/arm.log" || exit 1
    echo "same log: $(wc -l <"$work/arm.log") lines, $(wc -c <"$work/arm.log") bytes"
    ;;
store)
    mkdir "$work/desktop" "$work/arm" || exit 1
    for phase in first again; do
        "$desktop" "$work/desktop" $phase >"$work/desktop.$phase.txt" || { echo "desktop run '$phase' failed"; exit 1; }
        run_arm "$work/arm" $phase >"$work/arm.$phase.txt" || { echo "ARM run '$phase' failed"; exit 1; }
        cmp -s "$work/desktop.$phase.txt" "$work/arm.$phase.txt" ||
            show_difference "$work/desktop.$phase.txt" "$work/arm.$phase.txt" || exit 1
    done
    # The same names, then the same bytes in every file.
    (cd "$work/desktop" && find . | LC_ALL=C sort) >"$work/desktop.files"
    (cd "$work/arm" && find . | LC_ALL=C sort) >"$work/arm.files"
    cmp -s "$work/desktop.files" "$work/arm.files" || show_difference "$work/desktop.files" "$work/arm.files" || exit 1
    failed=0
    while IFS= read -r name; do
        [ -f "$work/desktop/$name" ] || continue
        cmp -s "$work/desktop/$name" "$work/arm/$name" ||
            show_difference "$work/desktop/$name" "$work/arm/$name" || failed=1
    done <"$work/desktop.files"
    [ $failed -eq 0 ] || exit 1
    echo "same store: $(grep -c . "$work/desktop.files") paths, transcripts of $(cat "$work"/arm.*.txt | wc -l) lines"
    ;;
*)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac
