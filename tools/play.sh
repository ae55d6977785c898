#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window, scaled up for today's screens.
#
#   tools/play.sh              the window at 3 times the handheld's 320 x 240
#   tools/play.sh --scale 2    another whole-number scale (1 to 8)
#
# The game runs from the same play directory as the installed tolvanda command, through the same
# launcher (tools/launcher.sh), with the pictures and fonts of this source tree.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

source "$repo/tools/launcher.sh"
launcher_name=$0
launcher_version=$(sed -n 's/^project(Tolvanda VERSION \([^ ]*\) .*/\1/p' "$repo/CMakeLists.txt")
launcher_options "$@"

# Only what building and playing need: a build without the tests and benchmarks, in a folder of its own
# so that it never changes the test build's settings.
"$repo/tools/deps.sh" play
cmake -S "$repo" -B "$repo/build-play" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANDA_TESTS=OFF >/dev/null
cmake --build "$repo/build-play" -j"$(nproc)" --target tolvanda

launcher_start "$repo/build-play/app/tolvanda" "$repo/bmps" "$repo/data" "$repo/sounds"
