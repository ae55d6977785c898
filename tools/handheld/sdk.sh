#!/usr/bin/env bash
# Builds the handheld's compiler folder and static libraries from the sources pinned in
# tools/handheld/libraries.txt, for two processors from the same sources:
#   gp2x/    the stock GP2X (ARM920T, Linux 2.4, the old ARM ABI): a patched musl, the compiler
#            runtime's generic C files, a small C++ runtime over the C++ library's headers, and
#            bin/cc and bin/c++ (clang-16 for that target); then FreeType, SDL 1.2 and SDL_ttf
#   x86_64/  FreeType, SDL 1.2 and SDL_ttf for this machine, to compare the game's frames with
# SDL is built the same way for both: the framebuffer console, the joystick and the dummy video driver,
# no threads (Linux 2.4 has no futex) and so no SDL audio (the game writes to the sound device itself).
# The result goes in a folder keyed by what decides it, which a second run reuses.
#   tools/handheld/sdk.sh [SDL_TTF_TARBALL]   progress on stderr; the folder on stdout
# The SDL_ttf 2.0.11 release tarball is the argument, or $TOLVANDA_SDL_TTF_TARBALL, or by default
# shared/third_party/SDL_ttf-2.0.11.tar.gz beside the source tree; its SHA-256 must be the pinned one.
# TOLVANDA_HANDHELD_SDK chooses the parent folder (default ~/.cache/tolvanda-handheld); JOBS the jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
list=$here/libraries.txt
source "$here/debian_apt.sh"
jobs=${JOBS:-$(nproc)}
parent=${TOLVANDA_HANDHELD_SDK:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvanda-handheld}
tarball=${1:-${TOLVANDA_SDL_TTF_TARBALL:-$src/../shared/third_party/SDL_ttf-2.0.11.tar.gz}}

for tool in clang-16 llvm-ar-16 llvm-ranlib-16 arm-linux-gnueabi-ld gcc make dpkg-source apt-get; do
    command -v "$tool" >/dev/null || { echo "sdk.sh: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done
# The Debian packages the build takes as they are installed, by version: the compiler, the C++ library's
# headers, the linker and the kernel's interface headers for ARM.
installed=$(dpkg-query -W clang-16 libc++-16-dev binutils-arm-linux-gnueabi linux-libc-dev-armel-cross)
# The key: the pinned lines, those versions and every file the build reads from this folder.
key=$({ grep -E '^(source|tarball|upstream) ' "$list"; echo "$installed"
    cat "$here/sdk.sh" "$here/debian_apt.sh" "$here/set_oabi_flags.py" "$here"/gp2x/*; } | sha256sum | cut -c1-16)
sdk=$parent/$key

if [ -f "$sdk/complete" ]; then
    echo "reusing the handheld's libraries in $sdk" >&2
    echo "$sdk"
    exit 0
fi

started=$SECONDS
step_started=$SECONDS
say() { echo "--- sdk: $1 ($((SECONDS - started)) s)" >&2; }
# Each step's time, kept with the result.
timed() { echo "$1 $((SECONDS - step_started))" >>"$sdk/build-seconds"; step_started=$SECONDS; }
work=$sdk.work
rm -rf "$sdk" "$work"
mkdir -p "$work" "$sdk"

# 1. The archive's indexes, with its source entries, in a private apt set-up; the pinned sources.
say "fetching the pinned sources"
debian_apt "$work/apt"
mkdir -p "$work/src"
while read -r kind package version sum; do
    case $kind in
    source)
        (cd "$work/src" && apt-get "${apt_options[@]}" source "$package=$version" >&2)
        check_sum "$work/src/${package}_${version#*:}.dsc" "$sum" "$list"
        ;;
    tarball)
        # apt checks the tarball against the signed index, and the pinned .dsc names it.
        (cd "$work/src" && apt-get "${apt_options[@]}" source --download-only "$package=$version" >&2)
        check_sum "$work/src/${package}_${version#*:}.dsc" "$sum" "$list"
        ;;
    upstream)
        [ -f "$tarball" ] || { echo "sdk.sh: no $package at $tarball: give its path (see README)" >&2; exit 1; }
        check_sum "$tarball" "$sum" "$list"
        tar -xzf "$tarball" -C "$work/src"
        ;;
    '' | '#'* | header) ;;
    *) echo "sdk.sh: $list: unknown kind '$kind'" >&2; exit 1 ;;
    esac
done <"$list"
tar -xJf "$work"/src/llvm-toolchain-16_*.orig.tar.xz -C "$work/src" --wildcards \
    '*/compiler-rt/lib/builtins/*' '*/libcxx/src/algorithm.cpp' '*/compiler-rt/LICENSE.TXT'
llvm_src=$(echo "$work"/src/llvm-toolchain-16_*/)
timed fetch

# 2. The GP2X's compiler folder: the C library, the compiler runtime, the C++ runtime, the kernel's
# interface headers and the compiler itself.
gp2x=$sdk/gp2x
mkdir -p "$gp2x/bin" "$gp2x/include/c++" "$gp2x/lib"
install -m 755 "$here/gp2x/cc" "$gp2x/bin/cc"
install -m 755 "$here/set_oabi_flags.py" "$gp2x/bin/"
ln -s cc "$gp2x/bin/c++"

say "gp2x: musl"
musl_src=$(echo "$work"/src/musl-*/)
patch -d "$musl_src" -p1 <"$here/gp2x/musl-oabi.patch" >&2
mkdir -p "$work/build-musl"
target_flags="--target=armv4t-unknown-linux-gnu -mabi=apcs-gnu -mfloat-abi=soft -march=armv4t -marm"
(cd "$work/build-musl" && CC=clang-16 CFLAGS="$target_flags -O2" AR=llvm-ar-16 RANLIB=llvm-ranlib-16 \
    "$musl_src/configure" --prefix="$gp2x" --target=arm-linux-gnueabi --disable-shared --disable-wrapper \
    >"$work/musl.log" 2>&1 && make -j"$jobs" >>"$work/musl.log" 2>&1 && make install >>"$work/musl.log" 2>&1) ||
    { tail -30 "$work/musl.log" >&2; exit 1; }
# The kernel's interface headers (framebuffer, joystick, input, sound) as Debian's ARM cross packages
# have them; they describe structures the 2.4 kernel shares.
cp -a /usr/arm-linux-gnueabi/include/linux /usr/arm-linux-gnueabi/include/asm \
    /usr/arm-linux-gnueabi/include/asm-generic "$gp2x/include/"
timed musl

say "gp2x: the compiler runtime"
# The generic C builtins only. In the old ABI clang calls the GNU names (__divdi3, __adddf3), which they
# define. Left out: what needs threads, an unwinder, the processor's identity or a cache flush (a system
# call of the new ABI), and the bfloat16 conversions, which this target has no type for.
mkdir -p "$work/builtins"
for file in "$llvm_src"/compiler-rt/lib/builtins/*.c; do
    name=$(basename "$file" .c)
    case $name in
    emutls | enable_execute_stack | clear_cache | gcc_personality_v0 | atomic* | os_version_check | \
        trampoline_setup | cpu_model | apple_versioning | eprintf | truncdfbf2 | truncsfbf2) continue ;;
    esac
    echo "$file"
done | xargs -P "$jobs" -I{} sh -c 'clang-16 $0 -O2 -fno-builtin -ffreestanding -nostdinc \
    -isystem "$1/include" -isystem "$(clang-16 -print-resource-dir)/include" -c "{}" \
    -o "$2/$(basename "{}" .c).o"' "$target_flags" "$gp2x" "$work/builtins"
llvm-ar-16 rcs "$gp2x/lib/libbuiltins.a" "$work"/builtins/*.o
timed builtins

say "gp2x: the C++ runtime"
# The C++ library's headers with this folder's configuration: musl, no threads, no localization, no
# file system, random device or file streams. Its compiled part is the runtime of our own and the
# library's std::sort instances.
sed -e 's|/\* #undef \(_LIBCPP_HAS_NO_THREADS\) \*/|#define \1|' \
    -e 's|/\* #undef \(_LIBCPP_HAS_MUSL_LIBC\) \*/|#define \1|' \
    -e 's|/\* #undef \(_LIBCPP_HAS_NO_FILESYSTEM_LIBRARY\) \*/|#define \1|' \
    -e 's|/\* #undef \(_LIBCPP_HAS_NO_RANDOM_DEVICE\) \*/|#define \1|' \
    -e 's|/\* #undef \(_LIBCPP_HAS_NO_LOCALIZATION\) \*/|#define \1|' \
    -e 's|/\* #undef \(_LIBCPP_HAS_NO_FSTREAM\) \*/|#define \1|' \
    /usr/lib/llvm-16/include/c++/v1/__config_site >"$gp2x/include/c++/__config_site"
[ "$(grep -c '^#define _LIBCPP_HAS_' "$gp2x/include/c++/__config_site")" -ge 6 ] ||
    { echo "sdk.sh: the C++ library's __config_site did not take this folder's settings" >&2; exit 1; }
"$gp2x/bin/c++" -O2 -c "$here/gp2x/cxx_runtime.cpp" -o "$work/cxx_runtime.o"
"$gp2x/bin/c++" -O2 -c "$llvm_src/libcxx/src/algorithm.cpp" -o "$work/algorithm.o"
llvm-ar-16 rcs "$gp2x/lib/libcxxrt.a" "$work/cxx_runtime.o" "$work/algorithm.o"
timed cxx-runtime

# 3. FreeType, then SDL, then SDL_ttf, for one processor. FreeType reads only TrueType from memory or
# a file: no compressed fonts, no PNG glyphs, no shaping.
build_for() {  # NAME CC HOST
    local name=$1 cc=$2 host=$3
    local prefix=$sdk/$name build=$work/build-$name
    mkdir -p "$build" "$prefix"
    cp -a "$work"/src/freetype-*/ "$build/freetype"
    cp -a "$work"/src/libsdl1.2-*/ "$build/sdl"
    cp -a "$work"/src/SDL_ttf-*/ "$build/ttf"

    say "$name: FreeType"
    # freetype-config, which SDL_ttf's configure asks.
    (cd "$build/freetype" && CC=$cc CFLAGS=-O2 ./configure --host="$host" --prefix="$prefix" \
        --disable-shared --enable-static --enable-freetype-config --without-zlib --without-bzip2 \
        --without-png --without-harfbuzz --without-brotli >"$build/freetype.log" 2>&1 &&
        make -j"$jobs" >>"$build/freetype.log" 2>&1 && make install >>"$build/freetype.log" 2>&1) ||
        { tail -30 "$build/freetype.log" >&2; exit 1; }
    timed "$name-freetype"

    say "$name: SDL 1.2"
    (cd "$build/sdl" && CC=$cc CFLAGS=-O2 ./configure --host="$host" --prefix="$prefix" \
        --disable-shared --enable-static --disable-rpath --disable-assembly --disable-nasm \
        --disable-loadso --disable-sdl-dlopen --disable-cdrom --disable-stdio-redirect \
        --enable-video-fbcon --enable-video-dummy --enable-joystick --enable-input-events \
        --disable-threads --disable-pthreads --disable-pth --disable-audio \
        --disable-input-tslib --without-x --disable-video-x11 --disable-x11-shared --disable-dga \
        --disable-video-dga --disable-video-opengl --disable-osmesa-shared --disable-video-directfb \
        --disable-video-nanox --disable-video-ps2gs --disable-video-ps3 --disable-video-ggi \
        --disable-video-svga --disable-video-vgl --disable-video-wscons --disable-video-aalib \
        --disable-video-caca --disable-video-qtopia --disable-video-picogui --disable-video-xbios \
        --disable-video-gem --disable-video-photon --disable-ipod --disable-atari-ldg --disable-directx \
        >"$build/sdl.log" 2>&1 && make -j"$jobs" >>"$build/sdl.log" 2>&1 && make install \
        >>"$build/sdl.log" 2>&1) || { tail -30 "$build/sdl.log" >&2; exit 1; }
    grep -q '^#define SDL_VIDEO_DRIVER_FBCON 1' "$prefix/include/SDL/SDL_config.h" ||
        { echo "sdk.sh: $name: SDL was configured without the framebuffer console" >&2; exit 1; }
    timed "$name-sdl"

    say "$name: SDL_ttf"
    (cd "$build/ttf" && PATH=$prefix/bin:$PATH CC=$cc CFLAGS=-O2 ./configure --host="$host" \
        --prefix="$prefix" --disable-shared --enable-static --with-sdl-prefix="$prefix" \
        --with-freetype-prefix="$prefix" --without-x >"$build/ttf.log" 2>&1 &&
        make -j"$jobs" libSDL_ttf.la >>"$build/ttf.log" 2>&1 &&
        make install-libLTLIBRARIES install-libSDL_ttfincludeHEADERS >>"$build/ttf.log" 2>&1) ||
        { tail -30 "$build/ttf.log" >&2; exit 1; }
    # Its own .pc file does not name FreeType, which a static program must link after it.
    cat >"$prefix/lib/pkgconfig/SDL_ttf.pc" <<'EOF'
prefix=${pcfiledir}/../..
libdir=${prefix}/lib
includedir=${prefix}/include

Name: SDL_ttf
Description: TrueType text for SDL 1.2
Version: 2.0.11
Requires: sdl
Requires.private: freetype2
Libs: -L${libdir} -lSDL_ttf
Cflags: -I${includedir}/SDL
EOF
    # The folder can move: every .pc file finds the prefix from where it lies.
    sed -i 's|^prefix=.*|prefix=${pcfiledir}/../..|; s|^exec_prefix=.*|exec_prefix=${prefix}|' \
        "$prefix/lib/pkgconfig/sdl.pc" "$prefix/lib/pkgconfig/freetype2.pc"
    sed -i 's|^libdir=.*|libdir=${exec_prefix}/lib|; s|^includedir=.*|includedir=${prefix}/include|' \
        "$prefix/lib/pkgconfig/sdl.pc" "$prefix/lib/pkgconfig/freetype2.pc"
    timed "$name-sdl_ttf"
}

build_for gp2x "$gp2x/bin/cc" arm-linux-gnueabi
build_for x86_64 gcc x86_64-linux-gnu

# The licences of what the GP2X program links, as their sources give them, for the card's package:
# musl (MIT), the compiler runtime and the C++ library (Apache 2.0 with the LLVM exception), SDL 1.2
# (LGPL 2.1), FreeType (taken under its own licence, the FTL) and SDL_ttf (zlib).
mkdir -p "$sdk/licences"
cp "$musl_src/COPYRIGHT" "$sdk/licences/musl.txt"
cp "$llvm_src/compiler-rt/LICENSE.TXT" "$sdk/licences/llvm.txt"
cp "$work"/src/libsdl1.2-*/COPYING "$sdk/licences/sdl.txt"
cp "$work"/src/freetype-*/docs/FTL.TXT "$sdk/licences/freetype.txt"
cp "$work"/src/SDL_ttf-*/COPYING "$sdk/licences/sdl_ttf.txt"
grep -E '^(source|tarball|upstream) ' "$list" >"$sdk/libraries.txt"
echo "$installed" >>"$sdk/libraries.txt"
echo "total $((SECONDS - started))" >>"$sdk/build-seconds"
rm -rf "$work"
touch "$sdk/complete"
say "done in $sdk"
echo "$sdk"
