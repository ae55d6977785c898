#!/usr/bin/env bash
# Builds the instruction counter for qemu-arm (tools/handheld/count_insns.c) against the plugin header
# of Debian's qemu source package, the version tools/handheld/libraries.txt pins: the source is fetched
# with apt, checked, and only include/qemu/qemu-plugin.h is taken from it. The plugin is kept in a folder
# keyed by that line and the plugin's source; a second run reuses it.
#   tools/handheld/count_plugin.sh      progress on stderr; the plugin's path on stdout
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=$here/libraries.txt
source "$here/debian_apt.sh"
parent=${TOLVANDA_HANDHELD_SDK:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvanda-handheld}
read -r _ package version sum < <(grep -E '^header +qemu ' "$list")
key=$({ grep -E '^header ' "$list"; cat "$here/count_insns.c" "$here/count_plugin.sh"; } | sha256sum | cut -c1-16)
plugin=$parent/plugin-$key/count_insns.so
if [ -f "$plugin" ]; then
    echo "$plugin"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debian_apt "$work/apt"
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "$package=$version" >&2)
check_sum "$work/${package}_${version#*:}.dsc" "$sum" "$list"
# apt checked the tarball against the signed index and the pinned .dsc names it; one header comes out.
tar -xJf "$work"/"${package}"_*.orig.tar.xz -C "$work" --wildcards --strip-components=3 '*/include/qemu/qemu-plugin.h'
mkdir -p "$(dirname "$plugin")"
gcc -O2 -shared -fPIC -Wall -Wextra -Werror -I"$work" -o "$plugin.part" "$here/count_insns.c"
mv "$plugin.part" "$plugin"
echo "$plugin"
