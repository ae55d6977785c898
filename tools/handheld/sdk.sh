#!/usr/bin/env bash
# Builds the handheld's static libraries, the classic SDL 1.2, FreeType and SDL_ttf, from the Debian
# packages pinned in tools/handheld/libraries.txt: once for the handheld (armel, with Debian's cross
# compiler) and once from the same sources for x86-64, SDL's assembly blitters off in both, so that the
# two processors run the same C code. The result goes in a folder keyed by that list and this script,
# which a second run reuses.
#   tools/handheld/sdk.sh      progress on stderr; the folder on stdout: armel/ and x86_64/, each with
#                              include/, lib/ and lib/pkgconfig/
# TOLVANDA_HANDHELD_SDK chooses the parent folder (default ~/.cache/tolvanda-handheld); JOBS the jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=$here/libraries.txt
source "$here/debian_apt.sh"
jobs=${JOBS:-$(nproc)}
parent=${TOLVANDA_HANDHELD_SDK:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvanda-handheld}
# The key: the libraries' lines of the list and the scripts, what decides the result.
key=$({ grep -E '^(source|binary) ' "$list"; cat "$here/sdk.sh" "$here/debian_apt.sh"; } | sha256sum | cut -c1-16)
sdk=$parent/$key

if [ -f "$sdk/complete" ]; then
    echo "reusing the handheld's libraries in $sdk" >&2
    echo "$sdk"
    exit 0
fi

for tool in arm-linux-gnueabi-gcc gcc make dpkg-source dpkg-deb apt-get; do
    command -v "$tool" >/dev/null || { echo "sdk.sh: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done

started=$SECONDS
say() { echo "--- sdk: $1 ($((SECONDS - started)) s)" >&2; }
work=$sdk.work
rm -rf "$sdk" "$work"
mkdir -p "$work"

# 1. The archive's indexes, with its source entries, in a private apt set-up.
say "fetching the packages' index"
debian_apt "$work/apt"

# 2. The pinned packages: sources unpacked with Debian's patches applied, and the binary packages.
say "fetching and unpacking the pinned packages"
mkdir -p "$work/src" "$work/deb"
while read -r kind package version sum; do
    case $kind in
    source)
        (cd "$work/src" && apt-get "${apt_options[@]}" source "$package=$version" >&2)
        check_sum "$work/src/${package}_${version#*:}.dsc" "$sum" "$list"
        ;;
    binary)
        arch=${version##*:}
        version=${version%:*}
        (cd "$work/deb" && apt-get "${apt_options[@]}" download "$package:$arch=$version" >&2)
        check_sum "$work/deb/${package}_${version}_${arch}.deb" "$sum" "$list"
        dpkg-deb -x "$work/deb/${package}_${version}_${arch}.deb" "$work/deb/$arch"
        ;;
    '' | '#'* | header) ;;
    *) echo "sdk.sh: $list: unknown kind '$kind'" >&2; exit 1 ;;
    esac
done <"$list"
sdl_src=$(echo "$work"/src/libsdl1.2-*/)
freetype_src=$(echo "$work"/src/freetype-*/)

# 3. FreeType, then SDL, then SDL_ttf, for one processor. FreeType reads only TrueType from memory or
# a file: no compressed fonts, no PNG glyphs, no shaping. SDL gets what the handheld has, the
# framebuffer console, the joystick and OSS, and the dummy video and audio drivers for tests; nothing
# that loads code at run time.
build_for() {  # NAME HOST CFLAGS DEB_ARCH TRIPLET
    local name=$1 host=$2 cflags=$3 deb_arch=$4 triplet=$5
    local prefix=$sdk/$name build=$work/build-$name
    local cross=()
    [ -n "$host" ] && cross=(--host="$host")
    mkdir -p "$build"
    cp -a "$freetype_src" "$build/freetype"
    cp -a "$sdl_src" "$build/sdl"

    say "$name: FreeType"
    (cd "$build/freetype" && CFLAGS="$cflags" ./configure "${cross[@]}" --prefix="$prefix" \
        --disable-shared --enable-static --without-zlib --without-bzip2 --without-png \
        --without-harfbuzz --without-brotli >"$build/freetype.log" 2>&1 &&
        make -j"$jobs" >>"$build/freetype.log" 2>&1 && make install >>"$build/freetype.log" 2>&1) ||
        { tail -30 "$build/freetype.log" >&2; exit 1; }

    say "$name: SDL 1.2"
    (cd "$build/sdl" && CFLAGS="$cflags" ./configure "${cross[@]}" --prefix="$prefix" \
        --disable-shared --enable-static --disable-rpath --disable-assembly --disable-nasm \
        --disable-loadso --disable-sdl-dlopen --disable-cdrom --disable-stdio-redirect \
        --enable-video-fbcon --enable-video-dummy --enable-joystick --enable-input-events \
        --enable-oss --enable-dummyaudio --enable-pthreads --disable-pth \
        --disable-input-tslib --without-x --disable-video-x11 --disable-x11-shared --disable-dga \
        --disable-video-dga --disable-video-opengl --disable-osmesa-shared --disable-video-directfb \
        --disable-video-nanox --disable-video-ps2gs --disable-video-ps3 --disable-video-ggi \
        --disable-video-svga --disable-video-vgl --disable-video-wscons --disable-video-aalib \
        --disable-video-caca --disable-video-qtopia --disable-video-picogui --disable-video-xbios \
        --disable-video-gem --disable-video-photon --disable-alsa --disable-esd --disable-pulseaudio \
        --disable-arts --disable-nas --disable-diskaudio --disable-mintaudio --disable-ipod \
        --disable-atari-ldg --disable-directx >"$build/sdl.log" 2>&1 &&
        make -j"$jobs" >>"$build/sdl.log" 2>&1 && make install \
        >>"$build/sdl.log" 2>&1) || { tail -30 "$build/sdl.log" >&2; exit 1; }

    say "$name: SDL_ttf"
    cp "$work/deb/$deb_arch/usr/include/SDL/SDL_ttf.h" "$prefix/include/SDL/"
    cp "$work/deb/$deb_arch/usr/lib/$triplet/libSDL_ttf.a" "$prefix/lib/"
    cat >"$prefix/lib/pkgconfig/SDL_ttf.pc" <<'EOF'
prefix=${pcfiledir}/../..
libdir=${prefix}/lib
includedir=${prefix}/include

Name: SDL_ttf
Description: TrueType text for SDL 1.2 (Debian's static build)
Version: 2.0.11
Requires: sdl
Requires.private: freetype2
Libs: -L${libdir} -lSDL_ttf
Cflags: -I${includedir} -I${includedir}/SDL
EOF
    # The folder can move: every .pc file finds the prefix from where it lies.
    sed -i 's|^prefix=.*|prefix=${pcfiledir}/../..|; s|^exec_prefix=.*|exec_prefix=${prefix}|' \
        "$prefix/lib/pkgconfig/sdl.pc" "$prefix/lib/pkgconfig/freetype2.pc"
    sed -i 's|^libdir=.*|libdir=${exec_prefix}/lib|; s|^includedir=.*|includedir=${prefix}/include|' \
        "$prefix/lib/pkgconfig/sdl.pc" "$prefix/lib/pkgconfig/freetype2.pc"
}

# The handheld's libraries are made for its own ARM920T like the game; x86-64 gets the same -O2.
build_for armel arm-linux-gnueabi "-O2 -mcpu=arm920t -marm" armel arm-linux-gnueabi
build_for x86_64 "" "-O2" amd64 x86_64-linux-gnu

grep -E '^(source|binary) ' "$list" >"$sdk/libraries.txt"
echo "$((SECONDS - started))" >"$sdk/build-seconds"
rm -rf "$work"
touch "$sdk/complete"
say "done in $sdk"
echo "$sdk"
