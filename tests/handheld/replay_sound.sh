#!/usr/bin/env bash
# A recorded match replayed with the sound on by a game built with TOLVANDA_OSS_SOUND, its OSS writer
# writing to a file that stands in for the card: the file holds the samples of every frame the replay ran
# (220.5 a frame, by the frames' own clock, so the same bytes on every processor), and the effects in it
# are named by tests/app/sound_recording.py. The caller compares the files of two programs byte for byte.
#
# usage: replay_sound.sh CARD_DIR REPLAY SAMPLES PROGRAM [ARG...]
#   CARD_DIR  the game's folder (bmps/, data/, sounds/, exp.cfg), where it runs; its tolvanda.cfg is
#             replaced by one with the sound on at volume 3
#   REPLAY    a recorded match (tests/handheld/replays/*.replay)
#   SAMPLES   the file the samples go to, made anew: 16-bit little-endian mono at 22,050 Hz
#   PROGRAM   the game and its arguments before the replay's: ./tolvanda under qemu-arm, or the x86-64 twin
# Prints the effects heard, one a line (name, start in seconds, the volume's gain in 256ths), then a line
# "PASS: ..."; fails with a line "FAIL: ..." on stderr.
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 CARD_DIR REPLAY SAMPLES PROGRAM [ARG...]" >&2; exit 2; }
card=$(realpath "$1")
replay=$(realpath "$2")
samples=$(realpath -m "$3")
shift 3
src=$(realpath "$(dirname "$0")/../..")
fail() { echo "FAIL: $(basename "$replay" .replay): $*" >&2; exit 1; }

# The writer opens the device it is given, as a card, without making it.
: >"$samples"
printf 'sound=1\nvolume=3\n' >"$card/tolvanda.cfg"
(cd "$card" && SDL_VIDEODRIVER=dummy AUDIODEV="$samples" "$@" --replay "$replay" --fast 2>"$samples.stderr") ||
    fail "the replay failed: $(cat "$samples.stderr")"
# The game's one line would say why it was silent.
[ ! -s "$samples.stderr" ] || fail "the game said: $(cat "$samples.stderr")"
rm -f "$samples.stderr"

# The sound was on from the first frame to the last: floor(frames * 220.5) samples, whole ones.
size=$(stat -c %s "$samples")
frames=$(((size + 440) / 441))
[ $((frames * 441 / 2 * 2)) -eq "$size" ] || fail "$size bytes of samples: not the samples of whole frames"

/usr/bin/python3 "$src/tests/app/sound_recording.py" "$samples" "$src/sounds" >"$samples.heard" ||
    fail "$(cat "$samples.heard")"
cat "$samples.heard"
effects=$(wc -l <"$samples.heard")
rm -f "$samples.heard"
[ "$effects" -gt 0 ] || fail "no effect heard"
echo "PASS: $(basename "$replay" .replay): $effects effects in $((size / 2)) samples, $frames frames"
