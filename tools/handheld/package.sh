#!/usr/bin/env bash
# Makes the card's package, tolvanda-handheld-VERSION.zip, to be unpacked at the card's root:
#   tolvanda.gpe    the launcher the handheld's menu lists
#   tolvanda.png    its icon in that menu
#   tolvanda/       the program, its pictures, its font, its sounds, a README in Spanish and English and
#                   licences/, the licences of the libraries linked into the program
#   tools/handheld/package.sh PROGRAM OUT_DIR LICENCES_DIR    prints the zip's path; the same inputs give
#                                                             the same bytes
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$2")
licences=$(realpath "$3")
src=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(Tolvanda VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
zip_file=$out/tolvanda-handheld-$version.zip

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/tolvanda/bmps/en" "$stage/tolvanda/data"
install -m 755 "$src/dist/handheld/tolvanda.gpe" "$stage/tolvanda.gpe"
install -m 644 "$src/dist/icons/tolvanda-32.png" "$stage/tolvanda.png"
install -m 755 "$program" "$stage/tolvanda/tolvanda"
install -m 644 "$src"/bmps/*.bmp "$stage/tolvanda/bmps/"
install -m 644 "$src"/bmps/en/*.bmp "$stage/tolvanda/bmps/en/"
install -m 644 "$src/data/pixelberry.ttf" "$stage/tolvanda/data/"
mkdir -p "$stage/tolvanda/sounds"
install -m 644 "$src"/sounds/*.wav "$stage/tolvanda/sounds/"
# The README names the source the program came from: the version and, in a git checkout, its commit.
revision=$(git -C "$src" rev-parse --short=12 HEAD 2>/dev/null || true)
sed "s|@SOURCE@|$version${revision:+ (commit $revision)}|" "$src/dist/handheld/README.txt" >"$stage/tolvanda/README.txt"
chmod 644 "$stage/tolvanda/README.txt"
mkdir -p "$stage/tolvanda/licences"
install -m 644 "$licences"/*.txt "$stage/tolvanda/licences/"

# Fixed times and no extra attributes, so the zip depends on its files alone.
find "$stage" -exec touch -h -d '2000-01-01 00:00:00 UTC' {} +
rm -f "$zip_file"
(cd "$stage" && find . -mindepth 1 | LC_ALL=C sort | sed 's|^\./||' | TZ=UTC zip -q -X -@ "$zip_file")
echo "$zip_file"
