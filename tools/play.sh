#!/usr/bin/env bash
# Installs what is missing, builds, and plays one match of the headless game with its log.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tolvanda-sim
exec build/tools/tolvanda-sim --log "$@"
