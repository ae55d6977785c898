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
    # fuzzing the store's readers
    clang libclang-rt-dev
    # end-to-end runs in a real X window
    xvfb xdotool x11-apps imagemagick libx11-dev
    # the handheld's processor, emulated
    g++-arm-linux-gnueabi qemu-user
    # the Debian package and its validators
    dpkg-dev file lintian appstream desktop-file-utils
    # the handheld's package for the card, and the peak memory of its replays
    zip unzip time
)
# Installed without what they recommend, which is far more than the one tool used.
lean_packages=(
    # checkbashisms, for the handheld's launcher
    devscripts
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
lean_missing=()
for p in "${lean_packages[@]}"; do
    installed "$p" || lean_missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#lean_missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]} ${lean_missing[*]}"
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
[ ${#lean_missing[@]} -eq 0 ] ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${lean_missing[@]}"
