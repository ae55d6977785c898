#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window, scaled up for today's screens.
#
#   tools/play.sh              the window at 3 times the handheld's 320 x 240
#   tools/play.sh --scale 2    another whole-number scale (1 to 8)
#
# The game runs from a play directory of its own (${XDG_DATA_HOME:-~/.local/share}/tolvanda) that holds
# links to the pictures and fonts and the player's achievement settings, exp.cfg; the achievement store
# is kept there too, so achievements persist between runs without touching the source tree.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

scale=3
while [ $# -gt 0 ]; do
    case $1 in
    --scale)
        [ $# -ge 2 ] || { echo "usage: $0 [--scale N]" >&2; exit 2; }
        scale=$2
        shift 2
        ;;
    --scale=*)
        scale=${1#--scale=}
        shift
        ;;
    -h | --help)
        sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "usage: $0 [--scale N]" >&2
        exit 2
        ;;
    esac
done
case $scale in
[1-8]) ;;
*) echo "$0: the scale is a whole number from 1 to 8, not '$scale'" >&2; exit 2 ;;
esac

"$repo/tools/deps.sh"
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$repo/build" -j"$(nproc)" --target tolvanda

play_dir=${XDG_DATA_HOME:-$HOME/.local/share}/tolvanda
mkdir -p "$play_dir"
ln -sfn "$repo/bmps" "$play_dir/bmps"
ln -sfn "$repo/data" "$play_dir/data"
# The player's settings for the achievement service, written once and then left to the player.
if [ ! -e "$play_dir/exp.cfg" ]; then
    printf 'lang=Spanish\nname=%s\n' "$(id -un)" >"$play_dir/exp.cfg"
fi

cd "$play_dir"
# The SDL 1.2 layer over SDL2 scales the window by whole pixels and waits for the display's refresh
# at each flip, so the menu does not spin a core at hundreds of frames a second.
export SDL12COMPAT_WINDOW_SCALING=$scale
export SDL12COMPAT_SCALE_METHOD=nearest
export SDL12COMPAT_SYNC_TO_VBLANK=1
exec "$repo/build/app/tolvanda"
