#!/usr/bin/env bash
# Every test of the project again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${SANITIZE_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}

# Optimised a little: the suite runs several times faster than at -O0 and the reports stay exact.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTOLVANDA_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"

# SDL and the system libraries it loads keep some allocations until the process ends; only those are
# forgiven. Leaks of the project's own code are still reported.
suppressions="$PWD/$build/lsan-sdl.supp"
cat >"$suppressions" <<'SUPP'
leak:libSDL-1.2.so
leak:libSDL2-2.0.so
leak:libX11.so
leak:libdbus-1.so
SUPP

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$jobs"
