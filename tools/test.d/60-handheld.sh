#!/usr/bin/env bash
# The game on the handheld: its libraries from Debian's sources (built once, then reused), the whole game
# as one static ARM program and the card's package; then every recorded match of tests/handheld/replays
# replayed under qemu-arm on the handheld's ARMv5TE core, each in a fresh card folder, with every dumped
# frame and every store file compared byte for byte with the same game built for x86-64 against the same
# libraries. The everyday desktop build (SDL 1.2 over SDL2) replays them too, and its differences are
# reported; then what the ARM processor pays, as a benchmark.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-$(nproc)}
out=$root/build-handheld
started=$SECONDS
step() { echo "--- $1 ($((SECONDS - started)) s)"; }

for tool in arm-linux-gnueabi-g++ qemu-arm zip unzip python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh installs it)"; exit 1; }
done

# 1. The libraries, keyed by their versions: built on the first run, reused after.
step "the handheld's libraries"
sdk=$(tools/handheld/sdk.sh)
echo "libraries in $sdk, built in $(cat "$sdk/build-seconds") s:"
grep -v '^#' "$sdk/libraries.txt" | awk 'NF {print "  " $2 " " $3}'

# 2. The game for ARM and, from the same sources and libraries, for x86-64; the desktop build to compare.
step "the ARM game and its x86-64 twin"
cmake -S . -B "$out/arm" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/arm-linux-gnueabi.cmake" \
    -DTOLVANDA_SDK="$sdk/armel" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/arm" -j"$jobs" --target tolvanda
cmake -S . -B "$out/x86_64" -DTOLVANDA_SDK="$sdk/x86_64" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/x86_64" -j"$jobs" --target tolvanda
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target tolvanda
arm-linux-gnueabi-strip -o "$out/tolvanda-arm" "$out/arm/app/tolvanda"
file "$out/tolvanda-arm" | grep -q "ARM, EABI5.*statically linked" || { echo "not a static ARM program"; exit 1; }
echo "the ARM program, stripped: $(stat -c %s "$out/tolvanda-arm") bytes"

# The instruction counter for the benchmark below, and a program that does nothing, to weigh the
# emulator's own memory.
plugin=$(tools/handheld/count_plugin.sh)
printf 'int main(void) { return 0; }\n' >"$out/nothing.c"
arm-linux-gnueabi-gcc -static -O2 -o "$out/nothing-arm" "$out/nothing.c"

# 3. The card's package and its launcher.
step "the package"
zip_file=$(tools/handheld/package.sh "$out/tolvanda-arm" "$out")
unzip -l "$zip_file"
tests/handheld/launcher_test.sh dist/handheld/tolvanda.gpe

# 4. Each recorded match replayed by the three programs, each from the card's files in a fresh folder.
step "replays"
replays=(tests/handheld/replays/*.replay)
[ -e "${replays[0]}" ] || { echo "no recorded matches in tests/handheld/replays"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# play NAME REPLAY PROGRAM...: replays in a new card folder; frames in $work/NAME/frames, store in .../card.
play() {
    local name=$1 replay=$2
    shift 2
    mkdir -p "$work/$name/frames" "$work/$name/card"
    unzip -q "$zip_file" -d "$work/$name/card"
    printf 'lang=Spanish\nname=Ana\n' >"$work/$name/card/tolvanda/exp.cfg"
    (cd "$work/$name/card/tolvanda" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$@" --replay "$replay" --fast --dump-frames "$work/$name/frames") ||
        { echo "FAIL: $name: the replay of $replay failed"; exit 1; }
}
desktop_report=()
for replay in "${replays[@]}"; do
    match=$(basename "$replay" .replay)
    replay=$root/$replay
    # The ARM program counted by the plugin, and weighed: the emulator's peak resident memory.
    play arm "$replay" /usr/bin/time -f %M -o "$work/$match.arm-kb" \
        qemu-arm -cpu arm926 -plugin "$plugin,out=$work/$match.marks" ./tolvanda
    play x86 "$replay" /usr/bin/time -f %M -o "$work/$match.x86-kb" "$out/x86_64/app/tolvanda"
    play desktop "$replay" "$root/build/app/tolvanda"
    frames=$(find "$work/arm/frames" -name '*.bmp' | wc -l)
    [ "$frames" -gt 0 ] || { echo "FAIL: $match: no frame dumped"; exit 1; }
    python3 tools/handheld/frame_diff.py "$work/arm/frames" "$work/x86/frames" --same ||
        { echo "FAIL: $match: the ARM frames differ from the x86-64 ones"; exit 1; }
    diff -r "$work/arm/card/tolvanda/quenvar_tolvanda" "$work/x86/card/tolvanda/quenvar_tolvanda" ||
        { echo "FAIL: $match: the ARM store differs from the x86-64 one"; exit 1; }
    echo "$match: $frames frames and $(find "$work/arm/card/tolvanda/quenvar_tolvanda" -type f | wc -l)" \
        "store files, the same on ARM and x86-64"
    desktop_report+=("$match: $(python3 tools/handheld/frame_diff.py "$work/arm/frames" "$work/desktop/frames")")
    rm -rf "${work:?}"/arm "${work:?}"/x86 "${work:?}"/desktop
done
echo "the everyday desktop build against the ARM program:"
printf '  %s\n' "${desktop_report[@]}"

# 5. What the handheld's processor pays: a benchmark, printed, not a test.
step "benchmark"
python3 tools/handheld/cost_report.py "$work"/*.marks
# The emulator's own share: its peak for a program that does nothing; the x86-64 twin, with the same code
# and pointers twice as wide, gives a second bound.
/usr/bin/time -f %M -o "$work/nothing.kb" qemu-arm -cpu arm926 -plugin "$plugin,out=$work/nothing.marks" \
    "$out/nothing-arm"
emulator_kb=$(cat "$work/nothing.kb")
echo "peak resident memory, the largest over the replays (goal: at most 8192 KB for the game):"
for f in "$work"/*.arm-kb; do
    match=$(basename "$f" .arm-kb)
    echo "  $match: under qemu-arm $(cat "$f") KB less the emulator's own $emulator_kb KB =" \
        "$(($(cat "$f") - emulator_kb)) KB; the x86-64 twin $(cat "$work/$match.x86-kb") KB"
done

# 6. The first models' ARMv4T: one replay on such a core, and the ARMv5TE-only instructions (blx, clz,
# ldrd, strd, pld, the DSP multiplies and saturating adds) in each library linked in, which a build for
# those models would have to rebuild. Reported, not required: Debian's runtimes need ARMv5TE.
step "ARMv4T"
mkdir -p "$work/v4t"
unzip -q "$zip_file" -d "$work/v4t"
status=0
(cd "$work/v4t/tolvanda" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy qemu-arm -cpu ti925t ./tolvanda \
    --replay "$root/${replays[0]}" --fast >/dev/null 2>&1) || status=$?
case $status in
0) echo "${replays[0]} under qemu-arm -cpu ti925t: replayed whole" ;;
132) echo "${replays[0]} under qemu-arm -cpu ti925t: stopped by an illegal instruction (status 132)" ;;
*) echo "${replays[0]} under qemu-arm -cpu ti925t: status $status" ;;
esac
echo "ARMv5TE-only instructions in what the ARM program links:"
gcc_dir=$(dirname "$(arm-linux-gnueabi-gcc -print-libgcc-file-name)")
for lib in "$out"/arm/game/librules.a "$out"/arm/ai/libplayers.a "$out"/arm/exp/libexp_store.a \
    "$out"/arm/exp/libexp.a "$out"/arm/app/libapp_core.a "$sdk"/armel/lib/libSDL.a "$sdk"/armel/lib/libfreetype.a \
    "$sdk"/armel/lib/libSDL_ttf.a /usr/arm-linux-gnueabi/lib/libc.a /usr/arm-linux-gnueabi/lib/libm.a \
    "$gcc_dir"/libgcc.a "$gcc_dir"/libgcc_eh.a "$gcc_dir"/libstdc++.a; do
    count=$(arm-linux-gnueabi-objdump -d --no-show-raw-insn "$lib" |
        grep -cP '\t(blx|clz|ldrd|strd|pld|smla[bt][bt]|smul[bt][bt]|smulw[bt]|smlaw[bt]|smlal[bt][bt]|qd?add|qd?sub)\b' || true)
    echo "  $count  ${lib#"$root"/}"
done

step "the handheld stage done"
