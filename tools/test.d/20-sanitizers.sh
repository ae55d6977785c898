#!/usr/bin/env bash
# Every test of the project again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${SANITIZE_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}

# Optimised a little: the suite runs several times faster than at -O0 and the reports stay exact.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTOLVANDA_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"

# The SDL tests choose the dummy video driver themselves; the whole run in a real X window must not get it.
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The runs in a real X window end with allocations of the X libraries that SDL loads and unloads by
# itself: by the time of the leak check they belong to no library that a suppression could name, so
# only those runs go without it (every other check stays on). On the dummy driver SDL leaks nothing.
x_runs='_under_xvfb$'
ctest --test-dir "$build" --output-on-failure -j"$jobs" -E "$x_runs"
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --test-dir "$build" --output-on-failure -R "$x_runs"
