#!/usr/bin/env bash
# The engine, the simulator and the achievement store built for the handheld's ARM processor and tested
# under emulation, with their outputs compared with the desktop's.
set -euo pipefail
exec "$(dirname "$0")/../arm/cross-test.sh"
