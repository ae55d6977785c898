#!/usr/bin/env bash
# A replay shows the same frames however fast it runs: a short session (the greeting's popup, a match
# started, the coach's hint, back to the menu) replayed at the frames' own pace and with --fast, each
# in a fresh play folder, dumps the same screens and leaves the same store.
#   replay_speed_test.sh PROGRAM SOURCE_TREE
set -euo pipefail
game=$(realpath "$1")
src=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/session.replay" <<'EOS'
seed 4
20 tap 150 85
40 tap 260 180
90 key 104 0
140 tap 135 215
200 key 27 0
230 key 27 0
230 end
EOS
for pace in slow fast; do
    mkdir -p "$work/$pace/frames" "$work/$pace/bmps" "$work/$pace/data"
    ln -s "$src"/bmps/*.bmp "$work/$pace/bmps/"
    ln -s "$src/data/pixelberry.ttf" "$work/$pace/data/"
    printf 'lang=Spanish\nname=Ana\n' >"$work/$pace/exp.cfg"
    option=()
    [ "$pace" = fast ] && option=(--fast)
    (cd "$work/$pace" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --replay "$work/session.replay" \
        "${option[@]}" --dump-frames frames) || fail "the $pace replay failed"
done
shown=$(find "$work/slow/frames" -name '*.bmp' | wc -l)
[ "$shown" -gt 20 ] || fail "only $shown frames dumped"
diff -r "$work/slow/frames" "$work/fast/frames" >/dev/null || fail "the frames differ with the pace"
diff -r "$work/slow/quenvar_tolvanda" "$work/fast/quenvar_tolvanda" || fail "the stores differ with the pace"
echo "PASS: $shown frames alike"
