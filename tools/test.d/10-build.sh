#!/usr/bin/env bash
# The layout of the sources, the main build with every target, then every test through CTest.
set -euo pipefail
tools/format.sh --check
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
