#!/usr/bin/env bash
# Records the matches that the handheld stage replays (tests/handheld/replays/*.replay) by playing the
# desktop game in a window on Xvfb with scripted taps and keys. Run it again whenever the game's screens
# or its answers to input change, and commit the new files: the stage replays whatever they hold. Then
# take their frames' digests again (tests/handheld/replay_frames_test.sh PROGRAM . --update).
#   tools/handheld/record_replays.sh [PROGRAM [NAME...]]     PROGRAM: a desktop build's tolvanda
#   (build/app/tolvanda); NAME: only these matches (two_players_maestro, say), the others kept as they are
# Each match plays from a fresh play folder whose player is "Ana", as the stage replays it.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
game=$(realpath "${1:-$src/build/app/tolvanda}")
shift $(($# > 0 ? 1 : 0))
only=("$@")
out=$src/tests/handheld/replays
[ -x "$game" ] || { echo "record_replays.sh: no program $game (build the desktop game first)" >&2; exit 1; }
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "record_replays.sh: $tool is missing (tools/deps.sh)" >&2; exit 1; }
done

source "$src/tools/xvfb_session.sh"
begin_session record
start_display 640x480 || fail "Xvfb did not start"

# The table's green at (55, 65) tells a match from the menu.
on_table() {
    shot probe
    local rgb
    rgb=$(convert "$shots/probe.png" -format "%[fx:int(255*p{55,65}.r)] %[fx:int(255*p{55,65}.g)]" info:)
    read -r r g <<<"$rgb"
    [ "$r" -lt 16 ] && [ "$g" -ge 120 ]
}
key() { xdotool key --window "$window" "$@"; sleep 0.3; }

# record NAME SEED [ACHIEVEMENT]: plays the function play_NAME with the game recording to NAME.replay;
# the match must earn ACHIEVEMENT (its number), which shows that it holds what it was made to show.
record() {
    local name=$1 seed=$2 wanted=${3:-}
    if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $name "* ]]; then
        return
    fi
    local play=$work/play-$name
    rm -rf "$play"
    make_play_dir "$play" Ana "$src"
    printf '#!/bin/sh\nexec "%s" --record "%s" --seed %s\n' "$game" "$work/$name.replay" "$seed" >"$work/run-$name"
    chmod +x "$work/run-$name"
    start_game "$work/run-$name" "$play" || fail "no window"
    sleep 1
    echo "recording $name" >&2
    "play_$name"
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$name: the game did not end"
    wait "$game_pid" || fail "$name: the game failed"
    game_pid=""
    cp "$work/$name.replay" "$out/$name.replay"
    local earned
    earned=$(od -An -v -t d4 -w16 "$play/quenvar_tolvanda/exp.dat" | awk '$4 == 1 {printf "%s ", $1}')
    echo "$name: $(grep -c . "$out/$name.replay") lines, achievements earned: ${earned:-none}" >&2
    if [ -n "$wanted" ] && [[ " $earned" != *" $wanted "* ]]; then
        fail "$name did not earn achievement $wanted: try another seed"
    fi
}

# On the human's turn: the coach's hint, then a tap on each hand card; the one that fits plays.
hinted_turn() {
    key h
    for x in 135 168 200; do tap "$x" 215; done
}

# Two players to 11, simple rules, Normal: the hint on every turn, a whole match and back to the menu.
play_two_players_to_the_end() {
    tap 150 110   # 31 -> 11 points
    tap 260 180   # Jugar
    sleep 3
    local rounds=0
    while on_table && [ $rounds -lt 400 ]; do
        hinted_turn
        sleep 1.6
        rounds=$((rounds + 1))
    done
    on_table && fail "two players: the match did not end"
    sleep 1
    key Escape
}

# Three players, complete rules, Experto, set and played with the cursor keys: arrows and Enter.
play_three_players_cursor() {
    key Down                # shows the cursor
    for _ in 1 2 3 4; do key Up; done
    key Return              # the player row: 3
    key Down; key Down
    key Return              # the rules row: completas
    key Down
    key Return              # the level row: Experto
    tap 260 180
    sleep 3
    for _ in $(seq 8); do
        key Down; key Down; key Down
        key Left
        key space
        key Up
        key Return
        key Down
        key h
        key Return
        sleep 3.2
    done
    key KP_Add
    sleep 0.5
    key Escape
    sleep 0.5
    key Escape
}

# Four players, two teams, Experto, simple rules: hinted taps for a while, then leave.
play_four_players_expert() {
    tap 150 85; tap 150 85      # 2 -> 4 players
    tap 150 160                 # Experto
    tap 150 110                 # 11 points
    tap 260 180
    sleep 3
    for _ in $(seq 14); do
        hinted_turn
        sleep 4.5
    done
    key Escape
    sleep 0.5
    key Escape
}

# Two players to 11, Maestro, simple rules: the hint on every turn, while Maestro thinks a slice a frame
# and the hint does too, for twenty turns; then leave.
play_two_players_maestro() {
    tap 150 110                 # 31 -> 11 points
    tap 150 160; tap 150 160    # Normal -> Experto -> Maestro
    tap 260 180
    sleep 3
    for _ in $(seq 20); do
        hinted_turn
        sleep 3.5
    done
    key Escape
    sleep 0.5
    key Escape
}

# Achievement 9, a sweep left to the rival, shows a sweep and its popup.
record two_players_to_the_end 11 9
record three_players_cursor 22
record four_players_expert 33
record two_players_maestro 44
