#!/usr/bin/env bash
# Cross-builds the rules engine, the simulator, the achievement store and their tests for ARM, runs the
# tests under qemu-arm, and checks that the ARM programs give the desktop programs' bytes.
#   tools/arm/cross-test.sh            from anywhere in the tree; JOBS sets the build's jobs (all cores)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
jobs=${JOBS:-$(nproc)}
host_dir=$root/build-arm-host
arm_dir=$root/build-arm

for tool in arm-linux-gnueabi-g++ qemu-arm; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh installs it)"; exit 1; }
done

started=$SECONDS
step() { echo "--- $1 ($((SECONDS - started)) s)"; }

# 1. The desktop side of the comparisons: only the programs whose outputs are compared.
step "desktop build of the compared programs"
cmake -S . -B "$host_dir" -DTOLVANDA_WITH_SDL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$host_dir" -j"$jobs" --target tolvanda-sim arm_store_calls

# 2. The cross build: everything but the screen, the popup and the benchmarks.
step "ARM build"
cmake -S . -B "$arm_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/arm-linux-gnueabi.cmake" \
    -DTOLVANDA_WITH_SDL=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANDA_HOST_BUILD_DIR="$host_dir" >/dev/null
cmake --build "$arm_dir" -j"$jobs"

# 3. Every test under the emulator, the comparisons with the desktop among them.
step "ARM tests under qemu-arm"
# All but the interrupted replay of the pinned logs: under the emulator it alone takes four and a half
# minutes, and what it adds is already here, as the plain pinned logs and the saved match's round trip run
# on ARM, and the interrupted logs on the desktop.
ctest --test-dir "$arm_dir" --output-on-failure -j"$jobs" -E '^SimBinary\.SeededLogsKeepTheirDigestsThroughInterruptions$'

step "ARM stage done"
