#!/usr/bin/env bash
# The game's sound in a real window, recorded by SDL's file-writing audio driver: a first run is silent
# until the menu's switch is turned on, the volume's steps scale the samples, a scripted match sounds its
# moves in their order and each achievement with its popup, the next run starts with the sound the player
# left on, and the switched-off game plays nothing and lets the device go. With the machine's own audio
# drivers, a start says nothing with the sound off, and at most its one line with it on. The dice's seed
# is the script's, given by --seed.
#
# usage: sound_under_xvfb.sh GAME SOURCE_TREE SCRIPTED_MATCH
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb_session.sh"
begin_test sound "$1" "$2"
scripted=$(realpath "$3")

"$scripted" 8 >"$work/script" || fail "no scripted match"
seed=$(awk '$1 == "seed" { print $2 }' "$work/script")
game_audio=disk

# play_script TAPS: taps the human's cards as the script says, each after the displays before it.
play_script() {
    awk -v taps="$1" '$1 == "tap" && ++n > taps { exit } $1 == "tap" || $1 == "wait" { print }' "$work/script" |
        while read -r word value; do
            if [ "$word" = wait ]; then
                sleep "$(awk -v f="$value" 'BEGIN { print f / 100 + 1 }')"
            else
                tap $((135 + 33 * value)) 215
            fi
        done
}

# quit_game: from a match, back to the menu and out of the game.
quit_game() {
    key Escape
    sleep 1
    quit_from_menu
}

quit_from_menu() {
    key Escape
    end_game
}

setting() { sed -n "s/^$1=//p" "$work/play/tolvanda.cfg"; }

# record_audio FILE: what the game's device plays, each time it is opened, added to FILE. The driver makes
# its file anew at every open (the switch turned off closes the device, turned on opens it), so it writes
# to a pipe that FILE is filled from, which a sleeping writer keeps open between the game's opens.
record_audio() {
    rm -f "$work/audio.pipe"
    mkfifo "$work/audio.pipe"
    cat "$work/audio.pipe" >"$1" &
    recorder_pid=$!
    sleep 1000 >"$work/audio.pipe" &
    holder_pid=$!
    game_env="SDL_DISKAUDIOFILE=$work/audio.pipe"
}

# end_recording: after the game has ended, the last of its samples in the file.
end_recording() {
    kill "$holder_pid"
    wait "$holder_pid" || true
    holder_pid=""
    wait "$recorder_pid"
}
holder_pid=""
trap '[ -z "$holder_pid" ] || kill "$holder_pid"; end_session' EXIT

# hear RECORDING: the effects it holds, one line each, into $work/heard.
hear() {
    [ -e "$1" ] || fail "no recording: the game opened no audio device"
    /usr/bin/python3 "$src/tests/app/sound_recording.py" "$1" "$src/sounds" >"$work/heard" 2>"$work/decoder" ||
        fail "$(cat "$work/heard" "$work/decoder")"
}

# Run 1, the first in its play directory: a step down unheard, as the sound starts off; the switch on,
# a step down; the switch off and a step up unheard; the switch on again, then the match.
record_audio "$work/on.raw"
open_game "$game" "$src" --seed "$seed"
key minus
sleep 0.7
tap 260 200
sleep 0.7
key minus
sleep 0.7
tap 260 200
key plus
sleep 0.7
tap 260 200
sleep 0.7
tap 260 180
play_script 99
# The achievements' popups wait behind the greeting and each other, about five seconds each.
sleep 12
quit_game
end_recording
[ "$(setting sound) $(setting volume)" = "1 3" ] || fail "remembered: $(cat "$work/play/tolvanda.cfg")"

hear "$work/on.raw"
echo "heard:"
cat "$work/heard"
/usr/bin/python3 - "$work/heard" "$work/script" <<'EOF' || fail "the sounds do not follow the match"
import sys

heard = [line.split() for line in open(sys.argv[1])]
script = [line.split() for line in open(sys.argv[2])]
problems = []

def near(gain, step):
    expected = step * step * 256 // 25
    return abs(float(gain) - expected) <= 0.04 * expected + 1

# The volume's sound at steps 3 (the switch turned on) and 2, then (the switch off, a step up unheard)
# at step 3 again.
steps = [(h[0], h[2]) for h in heard[:3]]
if [s[0] for s in steps] != ["volumen"] * 3 or not all(near(g, s) for (_, g), s in zip(steps, (3, 2, 3))):
    problems.append("the volume's steps: %s" % steps)
moves = heard[3:]
for name, _, gain in moves:
    if not near(gain, 3):
        problems.append("%s at gain %s, not the volume's step 3" % (name, gain))
expected = [w[1] for w in script if w[0] == "expect"]
if [m[0] for m in moves if m[0] != "logro"] != [e for e in expected if e != "logro"]:
    problems.append("the moves' sounds %s, not %s" % ([m[0] for m in moves if m[0] != "logro"],
                                                      [e for e in expected if e != "logro"]))
# Each achievement sounds after the move that earned it: the popups queue, so it may come later.
heard_moves = [float(m[1]) for m in moves if m[0] != "logro"]
unlocks = [float(m[1]) for m in moves if m[0] == "logro"]
earned_after = [sum(1 for e in expected[:i] if e != "logro") for i, e in enumerate(expected) if e == "logro"]
if len(unlocks) != len(earned_after):
    problems.append("%d achievements heard, %d earned" % (len(unlocks), len(earned_after)))
for at, moves_before in zip(unlocks, earned_after):
    if moves_before > 0 and at < heard_moves[moves_before - 1]:
        problems.append("an achievement at %.2f s before the move that earned it" % at)
print("\n".join(problems))
sys.exit(1 if problems else 0)
EOF

# Run 2: the sound the player left on is on from the start: a step down and a step up are heard.
record_audio "$work/again.raw"
start_game "$game" "$work/play" || fail "no window"
sleep 1
key minus
sleep 0.7
key plus
sleep 0.7
quit_from_menu
end_recording
hear "$work/again.raw"
awk 'function near(gain, step) { e = int(step * step * 256 / 25); d = gain - e; return (d < 0 ? -d : d) <= 0.04 * e + 1 }
     $1 == "volumen" && near($3, NR == 1 ? 2 : 3) { right++ }
     END { exit !(NR == 2 && right == 2) }' "$work/heard" ||
    fail "a run after one with the sound on heard: $(cat "$work/heard")"

# Run 3: the same match with the switch turned off first: the recording holds nothing but silence, and
# nothing at all once the device is let go of.
record_audio "$work/off.raw"
start_game "$game" "$work/play" --seed "$seed" || fail "no window"
sleep 1
tap 260 200
sleep 1
switched_off=$(stat -c %s "$work/off.raw")
tap 260 180
play_script 3
key minus
sleep 1
quit_game
end_recording
[ "$(setting sound) $(setting volume)" = "0 2" ] || fail "remembered: $(cat "$work/play/tolvanda.cfg")"
[ "$(stat -c %s "$work/off.raw")" -gt 100000 ] || fail "the switched-off run recorded nothing at all"
cmp -s "$work/off.raw" <(head -c "$(stat -c %s "$work/off.raw")" /dev/zero) || fail "sound with the switch off"
[ "$(stat -c %s "$work/off.raw")" = "$switched_off" ] || fail "the device was still open after the switch went off"

# Run 4: the machine's own audio drivers, as a player's start finds them. With the sound off nothing is
# opened and nothing said; on, at most the game's one line (on a machine without a card, its reason).
for on in 0 1; do
    sed -i "s/^sound=.*/sound=$on/" "$work/play/tolvanda.cfg"
    game_env="-u SDL_AUDIODRIVER"
    start_game "$game" "$work/play" 2>"$work/stderr" || fail "no window: $(cat "$work/stderr")"
    sleep 1
    quit_from_menu
    echo "stderr of a start with sound=$on and the machine's own audio: $(wc -l <"$work/stderr") lines"
    cat "$work/stderr"
    if [ $on = 0 ]; then
        [ ! -s "$work/stderr" ] || fail "a start with the sound off said something"
    else
        [ "$(wc -l <"$work/stderr")" -le 1 ] || fail "more than the game's one line"
        [ ! -s "$work/stderr" ] || grep -q '^tolvanda: no sound: ' "$work/stderr" || fail "not the game's line"
    fi
done
echo "PASS"
