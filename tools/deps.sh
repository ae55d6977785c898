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
    # reading the recorded sound of the game back
    python3-numpy
    # fuzzing the store's readers
    clang libclang-rt-dev
    # the layout of the sources (tools/format.sh)
    clang-format
    # end-to-end runs in a real X window
    xvfb xdotool x11-apps imagemagick libx11-dev
    # the handheld's processor, emulated; the ARM test build (Debian's armel toolchain)
    g++-arm-linux-gnueabi qemu-user
    # the stock GP2X's program: clang for its ARMv4T, LLVM's archiver and strip, and the C++ library's
    # headers (tools/handheld/sdk.sh)
    clang-16 llvm-16 libc++-16-dev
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

lean=()
case ${1:-all} in
play) packages=("${play_packages[@]}") ;;
all)
    packages=("${play_packages[@]}" "${test_packages[@]}")
    lean=("${lean_packages[@]}")
    ;;
*)
    echo "$0: no set of packages called '$1'" >&2
    echo "usage: $0 [play|all]" >&2
    exit 2
    ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
lean_missing=()
for p in "${lean[@]+"${lean[@]}"}"; do
    installed "$p" || lean_missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#lean_missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]} ${lean_missing[*]}" >&2
        echo "Installing them needs root, and sudo is not there. As root, run:" >&2
        echo "    apt-get update && apt-get install ${missing[*]} ${lean_missing[*]}" >&2
        echo "and then your command again as yourself." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "installing: ${missing[*]} ${lean_missing[*]}"
"${sudo[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
[ ${#lean_missing[@]} -eq 0 ] ||
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${lean_missing[@]}"
