#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: each stage in tools/test.d runs in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
for stage in tools/test.d/*.sh; do
    echo "=== ${stage##*/}"
    bash "$stage"
done
