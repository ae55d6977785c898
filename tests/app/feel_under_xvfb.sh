#!/usr/bin/env bash
# The real program in an X window: a tap made while the first computer moves of a match are shown is
# played once they end, and closing the window while moves are shown ends the program at once.
set -euo pipefail
game=$(realpath "$1")
src=$(realpath "$2")
close_window=$(realpath "$3")

source "$src/tools/xvfb_session.sh"
begin_session feel

open_game "$game" "$src"

# The colour of a screen pixel as "r g b".
colour_at() {
    import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# The human's seat is lit (128, 32, 32), as near as 16 bits give it, while the human is to move.
human_to_move() {
    local r g b
    read -r r g b <<<"$(colour_at 60 200)"
    [ "${r:-0}" -ge 120 ] && [ "${r:-0}" -le 136 ] && [ "${g:-0}" -le 40 ] && [ "${b:-0}" -le 40 ]
}
wait_for_human() {
    for _ in $(seq 200); do human_to_move && return 0; sleep 0.1; done
    return 1
}
# How many colours the human's first hand slot shows: one when it holds no card.
first_slot_colours() {
    import -window "$window" png:- 2>/dev/null | convert - -crop 32x50+123+190 +repage -unique-colors -format '%w' info:
}

# 1. Four players, so that the first player is a computer three times in four and the human waits for
# up to three moves; a match the human begins is left and started again.
tap 150 85
tap 150 85
started=""
for _ in $(seq 12); do
    tap 260 180
    sleep 0.2
    if human_to_move; then
        xdotool key --window "$window" Escape
        sleep 0.3
        continue
    fi
    started=1
    break
done
[ -n "$started" ] || fail "no match began with a computer player"
[ "$(first_slot_colours)" -gt 1 ] || fail "no card in the human's first hand slot"
# The tap on the first hand card, made while the computer's move is on screen.
tap 139 215
human_to_move && fail "the computer moves were over before the tap; the test proves nothing"
# The human is lit only for a frame between the computers' moves and the queued tap, too short to be
# seen reliably: the card leaving the hand shows the tap was played. A lost tap leaves it there for good.
laid=""
for _ in $(seq 150); do
    [ "$(first_slot_colours)" -eq 1 ] && laid=1 && break
    sleep 0.1
done
[ -n "$laid" ] || fail "the tap made during the computer's move was lost"
wait_for_human || fail "the human's turn did not come back after the laid card"

# 2. Laying the next card hands the turn to the three computer players; the window is closed while the
# first move is shown, and the program must end long before the three have been shown.
tap 172 215
sleep 0.5
human_to_move && fail "no computer move is shown"
"$close_window" "$window" || fail "could not ask the window to close"
closed_at=$(date +%s%N)
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "the program still runs 5 s after its window was closed"
elapsed=$((($(date +%s%N) - closed_at) / 1000000))
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$elapsed" -lt 1000 ] || fail "the program took $elapsed ms to end"
echo "the program ended $elapsed ms after its window was closed"
[ -s "$work/play/quenvar_tolvanda/exp.summary" ] || fail "the store was not kept"
echo "PASS"
