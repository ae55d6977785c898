#!/usr/bin/env bash
# Measures how the game feels in a window under Xvfb with the launcher's settings (scale 3, nearest
# scaling, no request for the display's refresh): the CPU share of the idle menu and of the game screen
# with the human to move, read from /proc/PID/stat, and the wall time of computer moves, from the tap on
# a hand card until the human's seat lights again (one move display of 150 frames in a two-player match).
#
# Last, the move display alone, timed inside the program by bench/app/redraw_bench in a window on the
# same display.
#
#   tools/measure_feel.sh [PROGRAM] [SECONDS] [BENCH]
#       defaults: build/app/tolvanda, 20 s per CPU figure, build/bench/app/redraw_bench
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$repo/build/app/tolvanda}")
seconds=${2:-20}
bench=${3:-$repo/build/bench/app/redraw_bench}
scale=3

source "$repo/tools/xvfb_session.sh"
begin_session feel
start_display 1024x768
make_play_dir "$work/play" tester "$repo"
start_game "$game" "$work/play"

ticks=$(getconf CLK_TCK)
# The program's CPU time so far, in clock ticks (user plus system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
# The share of one core the program takes over the given seconds, in percent.
cpu_share() {
    local before after
    before=$(cpu_ticks)
    sleep "$1"
    after=$(cpu_ticks)
    awk -v t="$((after - before))" -v hz="$ticks" -v s="$1" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}
# The colour of a screen pixel (in the game's 320 x 240) as "r,g,b".
colour_at() {
    import -window "$window" -crop "1x1+$(($1 * scale + 1))+$(($2 * scale + 1))" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The human's seat is lit (128, 32, 32), as near as 16 bits give it, while the human is to move.
human_to_move() {
    local r g b
    IFS=, read -r r g b <<<"$(colour_at 60 200)"
    [ "${r:-0}" -ge 120 ] && [ "${r:-0}" -le 136 ] && [ "${g:-0}" -le 40 ] && [ "${b:-0}" -le 40 ]
}
now_ms() { date +%s%3N; }
wait_for_human() {
    for _ in $(seq 600); do human_to_move && return 0; sleep 0.02; done
    echo "the human's turn did not come" >&2
    return 1
}

sleep 6  # the greeting popup passes
echo "idle menu: $(cpu_share "$seconds") % of a core over $seconds s"

tap 260 180  # a two-player match
wait_for_human
sleep 6  # any popup of the first moves passes
echo "game screen, human to move: $(cpu_share "$seconds") % of a core over $seconds s"

# Lay the hand's cards one by one; each hands the turn to the computer player, whose move is shown. The
# seat goes dark with the first frame of the display and lights with the frame after it, and both are
# seen with the same delay of the screen reads, so the time between them is the display's.
taps=()
shown=()
for round in 1 2; do
    for x in 135 168 200; do
        wait_for_human
        sleep 0.5
        xdotool mousemove --window "$window" $((x * scale)) $((215 * scale))
        sleep 0.2
        start=$(now_ms)
        xdotool click 1
        for _ in $(seq 100); do human_to_move || break; sleep 0.01; done
        dark=$(now_ms)
        wait_for_human
        lit=$(now_ms)
        taps+=($((lit - start)))
        shown+=($((lit - dark)))
    done
done
echo "tap to the human's next turn, ms: ${taps[*]}"
echo "seat dark to lit again, ms:      ${shown[*]}"
# A move with a steal (or a round's end) shows more than one display; the others one.
printf '%s\n' "${shown[@]}" | sort -n | awk '
    { if ($1 < 2400) one[++n1] = $1; else two[++n2] = $1 }
    function median(a, n) { return (a[int((n + 1) / 2)] + a[int(n / 2) + 1]) / 2 }
    END {
        if (n1) printf "one display (%d moves): median %d ms\n", n1, median(one, n1)
        if (n2) printf "more than one display (%d moves): median %d ms\n", n2, median(two, n2)
    }'

# The display alone, in a window of its own on the same X server, with the launcher's settings.
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
if [ -x "$bench" ]; then
    SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=$scale SDL12COMPAT_SCALE_METHOD=nearest \
        "$bench" --benchmark_filter=move_display | grep -E '^BM_'
else
    echo "no $bench: build the redraw_bench target for the display's own time"
fi
