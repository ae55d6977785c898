#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#
#   tools/deps.sh          what building, playing and testing need (tools/test.sh)
#   tools/deps.sh play     what building and playing need, nothing more (tools/play.sh)
set -euo pipefail

# Building the game and playing it.
play_packages=(
    g++ cmake make pkg-config
    # SDL 1.2 (over SDL2) and SDL_ttf 2.0
    libsdl1.2-compat-dev libsdl-ttf2.0-dev
)

# Testing, measuring and packaging, on top of the play set.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev valgrind
    # the art and font generators
    python3 python3-fonttools python3-pil
    # fuzzing the store's readers
    clang libclang-rt-dev
    # end-to-end runs in a real X window
    xvfb xdotool x11-apps imagemagick libx11-dev
    # the handheld's processor, emulated
    g++-arm-linux-gnueabi qemu-user
    # the Debian package and its validators
    dpkg-dev file lintian appstream desktop-file-utils
)

case ${1:-all} in
play) packages=("${play_packages[@]}") ;;
all) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "$0: no set of packages called '$1'" >&2
    echo "usage: $0 [play|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not there. As root, run:" >&2
        echo "    apt-get update && apt-get install ${missing[*]}" >&2
        echo "and then your command again as yourself." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
