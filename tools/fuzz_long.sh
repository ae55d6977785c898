#!/usr/bin/env bash
# The long fuzzing run outside CI: each target in turn (the store's readers, the saved match's and the
# records'), at the lowest priority, for a number of executions (default 10 million); prints executions,
# time and findings per target.
# usage: [FUZZ_MAX_SECONDS=s] tools/fuzz_long.sh [runs per target] [targets...]
# FUZZ_MAX_SECONDS stops each target after that long even when its runs are not done.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
runs=${1:-10000000}
limit=()
if [ "${FUZZ_MAX_SECONDS:-0}" -gt 0 ]; then
    limit=(-max_total_time="$FUZZ_MAX_SECONDS")
fi
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(first_line_fuzz user_config_fuzz summary_fuzz registry_fuzz descriptions_fuzz bmp_size_fuzz exp_store_fuzz
        saved_match_fuzz records_fuzz sound_file_fuzz settings_text_fuzz)
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
nice -n 19 cmake --build "$build" --target "${targets[@]}" -j1

scratch=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=/dev/shm
fi
for target in "${targets[@]}"; do
    corpus="$PWD/$build/fuzz-corpus/$target"
    log="$PWD/$build/$target-long.log"
    mkdir -p "$corpus"
    seeds=()
    [ -d "tests/fuzz/seeds/$target" ] && seeds=("$PWD/tests/fuzz/seeds/$target")
    started=$(date +%s)
    status=0
    TMPDIR="$scratch" nice -n 19 "$build/tests/fuzz/$target" -runs="$runs" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$PWD/$build/$target-" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    findings=$(grep -c '^==[0-9]*==ERROR\|^SUMMARY: \|deadly signal' "$log" || true)
    echo "$target: ${executions:-?} executions in $(( $(date +%s) - started )) s, status $status, findings $findings"
done
