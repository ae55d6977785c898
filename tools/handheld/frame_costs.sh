#!/usr/bin/env bash
# The handheld stage's replays under the instruction counter alone, without its comparisons: the GP2X
# program built as tools/test.d/60-handheld.sh builds it, each recorded match replayed under
# qemu-arm -cpu ti925t in a fresh card folder, frames dumped as the stage dumps them, and the table of
# every frame's cost printed (tools/handheld/frame_table.py).
#   tools/handheld/frame_costs.sh [OUT_DIR [REPLAY...]]    the marks stay in OUT_DIR (default
#       build-handheld/costs); the replays given, or the stage's; FRAME_TABLE_ARGS passes options to
#       frame_table.py
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-4}
out=$root/build-handheld
marks=$(realpath -m "${1:-$out/costs}")
shift || true
replays=("$@")
[ ${#replays[@]} -gt 0 ] || replays=(tests/handheld/replays/*.replay)

sdk=$(tools/handheld/sdk.sh)
if [ "$(cat "$out/sdk-used" 2>/dev/null)" != "$sdk" ]; then
    rm -rf "$out/gp2x" "$out/x86_64"
    mkdir -p "$out"
    echo "$sdk" >"$out/sdk-used"
fi
cmake -S . -B "$out/gp2x" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/gp2x.cmake" -DTOLVANDA_SDK="$sdk/gp2x" \
    -DTOLVANDA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/gp2x" -j"$jobs" --target tolvanda >/dev/null
llvm-strip-16 -o "$out/tolvanda-gp2x" "$out/gp2x/app/tolvanda"
plugin=$(tools/handheld/count_plugin.sh)
zip_file=$(tools/handheld/package.sh "$out/tolvanda-gp2x" "$out" "$sdk/licences")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$marks"
mkdir -p "$marks"
for replay in "${replays[@]}"; do
    replay=$(realpath "$replay")
    match=$(basename "$replay" .replay)
    card=$work/$match
    mkdir -p "$card/frames"
    unzip -q "$zip_file" -d "$card"
    printf 'lang=Spanish\nname=Ana\n' >"$card/tolvanda/exp.cfg"
    (cd "$card/tolvanda" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        qemu-arm -cpu ti925t -plugin "$plugin,out=$marks/$match.marks" ./tolvanda \
        --replay "$replay" --fast --dump-frames "$card/frames") ||
        { echo "frame_costs.sh: the replay of $replay failed" >&2; exit 1; }
done
# shellcheck disable=SC2086
python3 tools/handheld/frame_table.py ${FRAME_TABLE_ARGS:-} "$marks"/*.marks
