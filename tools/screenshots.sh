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

work=$(mktemp -d /tmp/tolvanda-shots-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# A real X window, whatever driver the calling environment chose for other tests.
export SDL_VIDEODRIVER=x11

# Taps are given in the game's 320 x 240 pixels.
tap() {
    xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale))
    sleep 0.3
    xdotool click 1
}
shot() { import -window "$window" "$out/$1.png"; }
earned() { od -An -t d4 -N4 "$play/quenvar_tolvanda/exp.summary" 2>/dev/null | tr -d ' ' || echo 0; }

# One run of the program in a fresh play directory; returns non-zero when no achievement popped up.
one_run() {
    play=$work/play$1
    mkdir -p "$play/data"
    ln -s "$repo/bmps" "$play/bmps"
    ln -s "$repo/data/pixelberry.ttf" "$play/data/"
    printf 'lang=Spanish\nname=%s\n' "Quenvar" >"$play/exp.cfg"
    (cd "$play" && SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=$scale SDL12COMPAT_SCALE_METHOD=nearest \
        exec "$game") &
    game_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Tolvanda$' 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window" >&2; exit 1; }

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
