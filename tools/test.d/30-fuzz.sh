#!/usr/bin/env bash
# The readers of outside files under libFuzzer for a bounded time; clang builds the targets in their own
# folder. Whole sessions over damaged files get half the time, the in-memory readers share the other half.
# A target with seeds in tests/fuzz/seeds/ starts from them (the game's files carry a checksum and a magic
# line that blind mutation would seldom reach).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
readers=(first_line_fuzz user_config_fuzz summary_fuzz registry_fuzz descriptions_fuzz bmp_size_fuzz
    sound_file_fuzz settings_text_fuzz saved_match_fuzz records_fuzz)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target exp_store_fuzz "${readers[@]}" -j"$jobs"

# Each session input lays out and rewrites store files: a memory-backed scratch folder keeps that quick.
scratch=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=/dev/shm
fi
run() {
    local target=$1 time=$2
    local corpus="$PWD/$build/fuzz-corpus/$target"
    local seeds=()
    mkdir -p "$corpus"
    [ -d "tests/fuzz/seeds/$target" ] && seeds=("$PWD/tests/fuzz/seeds/$target")
    TMPDIR="$scratch" "$build/tests/fuzz/$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$PWD/$build/$target-" "$corpus" "${seeds[@]}"
}
run exp_store_fuzz $((seconds / 2))
each=$(( (seconds - seconds / 2) / ${#readers[@]} ))
for target in "${readers[@]}"; do
    run "$target" $((each > 0 ? each : 1))
done
