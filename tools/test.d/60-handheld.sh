#!/usr/bin/env bash
# The game on the stock GP2X: its compiler folder and libraries from pinned sources (built once, then
# reused), the whole game as one static old-ABI ARMv4T program, checked for anything Linux 2.4 or the
# ARM920T lacks, and the card's package; then every recorded match of tests/handheld/replays replayed
# under qemu-arm -cpu ti925t, each in a fresh card folder, with every dumped frame and every store file
# compared byte for byte with the same game built for x86-64 against the same libraries and every system
# call it makes checked. The everyday desktop build (SDL 1.2 over SDL2) replays them as well, and its
# differences are reported. Then each match is replayed with the sound on, its samples compared too, and
# what the ARM processor pays is printed, as a benchmark.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-$(nproc)}
out=$root/build-handheld
started=$SECONDS
step() { echo "--- $1 ($((SECONDS - started)) s)"; }

for tool in clang-16 llvm-strip-16 qemu-arm zip unzip python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh installs it)"; exit 1; }
done

# 1. The compiler folder and libraries, keyed by what decides them: built on the first run, reused after.
step "the handheld's compiler and libraries"
sdk=$(tools/handheld/sdk.sh)
echo "built in $sdk from:"
sed 's/^/  /' "$sdk/libraries.txt"
echo "build time of each step, in seconds:"
sed 's/^/  /' "$sdk/build-seconds"

# 2. The game for the GP2X and, from the same sources and libraries, for x86-64; the desktop build to compare.
step "the GP2X program and its x86-64 twin"
# A build made against another folder keeps that folder's compiler and libraries in its cache: start anew.
if [ "$(cat "$out/sdk-used" 2>/dev/null)" != "$sdk" ]; then
    rm -rf "$out/gp2x" "$out/x86_64"
    mkdir -p "$out"
    echo "$sdk" >"$out/sdk-used"
fi
cmake -S . -B "$out/gp2x" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/gp2x.cmake" -DTOLVANDA_SDK="$sdk/gp2x" \
    -DTOLVANDA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/gp2x" -j"$jobs" --target tolvanda
cmake -S . -B "$out/x86_64" -DTOLVANDA_SDK="$sdk/x86_64" -DTOLVANDA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/x86_64" -j"$jobs" --target tolvanda
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target tolvanda
# The checks read the symbols that tell code from data, so they see the program before it is stripped.
python3 tools/handheld/check_program.py "$out/gp2x/app/tolvanda" ||
    { echo "FAIL: the GP2X program holds what the stock firmware cannot run"; exit 1; }
llvm-strip-16 -o "$out/tolvanda-gp2x" "$out/gp2x/app/tolvanda"
echo "the GP2X program, stripped: $(stat -c %s "$out/tolvanda-gp2x") bytes"

# The instruction counter and system-call recorder, and a program that does nothing, to weigh the
# emulator's own memory.
plugin=$(tools/handheld/count_plugin.sh)
printf 'int main(void) { return 0; }\n' >"$out/nothing.c"
"$sdk/gp2x/bin/cc" -O2 -o "$out/nothing-gp2x" "$out/nothing.c"

# 3. The card's package and its launcher.
step "the package"
zip_file=$(tools/handheld/package.sh "$out/tolvanda-gp2x" "$out" "$sdk/licences")
unzip -l "$zip_file"
tests/handheld/launcher_test.sh dist/handheld/tolvanda.gpe

# 4. Each recorded match replayed by the three programs, each from the card's files in a fresh folder.
step "replays"
replays=(tests/handheld/replays/*.replay)
[ -e "${replays[0]}" ] || { echo "no recorded matches in tests/handheld/replays"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# new_card DIR: the card's files unpacked in DIR, whose player is "Ana", as the replays were recorded.
new_card() {
    mkdir -p "$1"
    unzip -q "$zip_file" -d "$1"
    printf 'lang=Spanish\nname=Ana\n' >"$1/tolvanda/exp.cfg"
}
# play NAME REPLAY PROGRAM...: replays in a new card folder; frames in $work/NAME/frames, store in .../card.
play() {
    local name=$1 replay=$2
    shift 2
    mkdir -p "$work/$name/frames"
    new_card "$work/$name/card"
    (cd "$work/$name/card/tolvanda" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$@" --replay "$replay" --fast --dump-frames "$work/$name/frames") ||
        { echo "FAIL: $name: the replay of $replay failed"; exit 1; }
}
desktop_report=()
for replay in "${replays[@]}"; do
    match=$(basename "$replay" .replay)
    replay=$root/$replay
    # The GP2X program on the F100/F200's core, counted by the plugin, and weighed: the emulator's peak
    # resident memory.
    play arm "$replay" /usr/bin/time -f %M -o "$work/$match.arm-kb" \
        qemu-arm -cpu ti925t -plugin "$plugin,out=$work/$match.marks,calls=$work/$match.calls" ./tolvanda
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
# Every system call the replays made exists in Linux 2.4, and nothing ran in the kernel's helper page.
python3 tools/handheld/check_run.py "$work"/*.calls ||
    { echo "FAIL: the replays asked for what Linux 2.4 lacks"; exit 1; }

# 5. The sound the handheld writes to its OSS device, here a stand-in file: each match replayed with the
# sound on gives the ARM program and its twin the same samples, which are the effects the game played.
step "sound"
for replay in "${replays[@]}"; do
    match=$(basename "$replay" .replay)
    new_card "$work/sound-arm"
    new_card "$work/sound-x86"
    tests/handheld/replay_sound.sh "$work/sound-arm/tolvanda" "$root/$replay" "$work/$match.arm.raw" \
        qemu-arm -cpu ti925t ./tolvanda | tail -n 1
    tests/handheld/replay_sound.sh "$work/sound-x86/tolvanda" "$root/$replay" "$work/$match.x86.raw" \
        "$out/x86_64/app/tolvanda" >/dev/null
    cmp "$work/$match.arm.raw" "$work/$match.x86.raw" ||
        { echo "FAIL: $match: the ARM samples differ from the x86-64 ones"; exit 1; }
    rm -rf "${work:?}"/sound-arm "${work:?}"/sound-x86
done

# 6. What the handheld's processor pays: a benchmark, printed, not a test.
step "benchmark"
python3 tools/handheld/cost_report.py "$work"/*.marks
# The emulator's own share: its peak for a program that does nothing; the x86-64 twin, with the same code
# and pointers twice as wide, gives a second bound.
/usr/bin/time -f %M -o "$work/nothing.kb" qemu-arm -cpu ti925t -plugin "$plugin,out=$work/nothing.marks" \
    "$out/nothing-gp2x"
emulator_kb=$(cat "$work/nothing.kb")
echo "peak resident memory, the largest over the replays (goal: at most 8192 KB for the game):"
for f in "$work"/*.arm-kb; do
    match=$(basename "$f" .arm-kb)
    echo "  $match: under qemu-arm $(cat "$f") KB less the emulator's own $emulator_kb KB =" \
        "$(($(cat "$f") - emulator_kb)) KB; the x86-64 twin $(cat "$work/$match.x86-kb") KB"
done

step "the handheld stage done"
