#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

packages=(
    # building and testing
    g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev valgrind
    # the game: SDL 1.2 (over SDL2) and SDL_ttf 2.0
    libsdl1.2-compat-dev libsdl-ttf2.0-dev
    # the art and font generators
    python3 python3-fonttools python3-pil
    # reading the recorded sound of the game back
    python3-numpy
    # fuzzing the store's readers
    clang libclang-rt-dev
    # end-to-end runs in a real X window
    xvfb xdotool x11-apps imagemagick libx11-dev
    # the handheld's processor, emulated
    g++-arm-linux-gnueabi qemu-user
    # the Debian package and its validators
    dpkg-dev file lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
