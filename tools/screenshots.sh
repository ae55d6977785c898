#!/usr/bin/env bash
# Makes the README's screenshots from the real program in an X window under Xvfb: the menu, a
# two-player game, an unlock popup and a four-player game.
#
#   tools/screenshots.sh [build/app/tolvanda]    writes docs/screenshots/*.png
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$repo/build/app/tolvanda}")
out=$repo/docs/screenshots
scale=2

source "$repo/tools/xvfb_session.sh"
begin_session shots
shots=$out
start_display 1024x768

earned() { od -An -t d4 -N4 "$play/quenvar_tolvanda/exp.summary" 2>/dev/null | tr -d ' ' || echo 0; }

# One run of the program in a fresh play directory; returns non-zero when no achievement popped up.
one_run() {
    play=$work/play$1
    make_play_dir "$play" Quenvar "$repo"
    start_game "$game" "$play" || exit 1

    sleep 6  # the greeting popup passes
    shot menu
    tap 260 180
    sleep 5
    shot two-players
    # Laying the three cards without capturing earns "No has robado nada en una ronda." at the round's end.
    local popped=""
    for x in 135 168 200; do
        tap "$x" 215
        for _ in $(seq 16); do
            [ "$(earned)" -gt 0 ] && { popped=1; break 2; }
            sleep 0.25
        done
    done
    if [ -z "$popped" ]; then
        for _ in $(seq 40); do
            [ "$(earned)" -gt 0 ] && { popped=1; break; }
            sleep 0.25
        done
    fi
    if [ -n "$popped" ]; then
        sleep 3  # into the popup's description
        shot unlock
    fi

    xdotool key --window "$window" Escape
    sleep 0.5
    tap 150 85
    sleep 0.3
    tap 150 85
    tap 260 180
    sleep 9
    shot four-players
    xdotool key --window "$window" Escape
    sleep 0.5
    xdotool key --window "$window" Escape
    wait "$game_pid" || true
    game_pid=""
    [ -n "$popped" ]
}

mkdir -p "$out"
for attempt in 1 2 3; do
    one_run "$attempt" && break
    echo "no unlock in run $attempt, again" >&2
done
ls -l "$out"
