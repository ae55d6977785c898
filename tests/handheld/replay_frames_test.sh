#!/usr/bin/env bash
# The recorded matches show the very frames they showed when their digests were taken: every frame a
# replay dumps, by number and by content, equals tests/handheld/replays/MATCH.frames. A change meant to
# alter the picture takes the digests again with --update, and the difference is reviewed.
#   replay_frames_test.sh PROGRAM SOURCE_TREE [--update]
set -euo pipefail
game=$(realpath "$1")
src=$(realpath "$2")
update=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for replay in "$src"/tests/handheld/replays/*.replay; do
    match=$(basename "$replay" .replay)
    digests=${replay%.replay}.frames
    play=$work/$match
    mkdir -p "$play/frames" "$play/bmps" "$play/data"
    ln -s "$src"/bmps/*.bmp "$play/bmps/"
    ln -s "$src/data/pixelberry.ttf" "$play/data/"
    printf 'lang=Spanish\nname=Ana\n' >"$play/exp.cfg"
    (cd "$play" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --replay "$replay" --fast \
        --dump-frames frames) || fail "$match: the replay failed"
    (cd "$play/frames" && sha256sum -- *.bmp) >"$work/$match.frames"
    if [ "$update" = --update ]; then
        cp "$work/$match.frames" "$digests"
        echo "$match: $(wc -l <"$digests") frames' digests taken"
    else
        [ -f "$digests" ] || fail "$match: no digests in $digests (take them with --update)"
        diff "$digests" "$work/$match.frames" >&2 || fail "$match: the frames differ from $digests"
        echo "PASS: $match, $(wc -l <"$digests") frames as recorded"
    fi
done
