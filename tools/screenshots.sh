#!/usr/bin/env bash
# Makes the README's screenshots, docs/screenshots/*.png, from the session recorded beside them
# (session.replay), replayed by the real program on SDL's dummy driver (tools/screenshots.py); the art
# check remakes them the same way and compares them byte for byte.
#
# With --record it first plays the session again in a window under Xvfb, recording it, and marks in it
# where each picture is taken ("# shot NAME" before the event the picture precedes): run it so after a
# change to the menu or to what the game answers to input, look at the pictures and commit them with the
# session. The README's table shows them.
#
#   tools/screenshots.sh [--record] [build/app/tolvanda]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
record=""
[ "${1:-}" = --record ] && { record=1; shift; }
game=$(realpath "${1:-$repo/build/app/tolvanda}")
session=$repo/docs/screenshots/session.replay
[ -x "$game" ] || { echo "screenshots.sh: no program $game (build the desktop game first)" >&2; exit 1; }

if [ -n "$record" ]; then
    source "$repo/tools/xvfb_session.sh"
    begin_session shots
    start_display 640x480 || fail "Xvfb did not start"
    play=$work/play
    make_play_dir "$play" Ana "$repo"
    printf '#!/bin/sh\nexec "%s" --record "%s" --seed 5\n' "$game" "$work/session.replay" >"$work/run"
    chmod +x "$work/run"
    start_game "$work/run" "$play" || fail "no window"

    # mark NAME: the picture NAME is the screen as it stands now. A shift key, which the game ignores, is
    # recorded as the event the picture precedes.
    mark() {
        sleep 0.3
        echo "$(grep -c . "$work/session.replay") $1" >>"$work/marks"
        key Shift_L
        sleep 0.3
    }
    earned() { od -An -v -t d4 -w16 "$play/quenvar_tolvanda/exp.dat" 2>/dev/null | awk '$4 == 1' | wc -l; }

    sleep 6  # the greeting popup passes
    mark menu
    tap 260 180
    # The dice's seed deals the human an opening sweep ("Precoz."), whose popup comes in with the deal.
    sleep 3.5
    [ "$(earned)" -gt 0 ] || fail "no achievement was earned at the deal: try another seed"
    mark unlock
    sleep 5
    mark two-players
    key Escape
    sleep 1
    mark resume
    tap 150 85; sleep 0.3; tap 150 85  # 2 -> 4 players; Jugar counts the kept match as abandoned
    tap 260 180
    sleep 9
    mark four-players
    key Tab
    sleep 1
    mark four-players-counts
    key Tab
    key Escape
    sleep 1
    tap 58 200  # Records
    sleep 1
    mark records
    key Escape
    sleep 0.5
    key Escape
    end_game
    # The marks become comments of the session, each before the event its picture precedes.
    awk 'NR == FNR { mark[$1] = mark[$1] "# shot " $2 "\n"; next } { printf "%s", mark[FNR - 1]; print }' \
        "$work/marks" "$work/session.replay" >"$session"
fi

/usr/bin/python3 "$repo/tools/screenshots.py" "$game" "$repo"
ls -l "$repo/docs/screenshots"
