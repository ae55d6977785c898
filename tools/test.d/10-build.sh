#!/usr/bin/env bash
# The layout of the sources and the rooms' includes, the main build with every target, then every test
# through CTest.
set -euo pipefail
tools/format.sh --check
tools/check_includes.py
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
