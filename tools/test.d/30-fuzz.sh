#!/usr/bin/env bash
# The store's readers under libFuzzer for a bounded time; clang builds the target in its own folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target exp_store_fuzz -j"$jobs"

# Each input lays out and rewrites store files: a memory-backed scratch folder keeps that quick.
scratch=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=/dev/shm
fi
corpus="$PWD/$build/fuzz-corpus"
mkdir -p "$corpus"
TMPDIR="$scratch" "$build/tests/fuzz/exp_store_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$PWD/$build/" "$corpus"
