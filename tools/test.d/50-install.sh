#!/usr/bin/env bash
# The Debian package: built in its own folder, validated, installed with apt, played as a player plays the
# installed game, and removed again; skipped, with a line that says so, where a tolvanda package is
# already installed.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${PACKAGE_BUILD_DIR:-build-deb}
jobs=${JOBS:-$(nproc)}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
started=$SECONDS

# Step 1. The package, from a Release build of what it holds, with Debian's hardening flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS" -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$jobs" --target tolvanda tolvanda-sim dist_files
rm -f "$build"/tolvanda_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(realpath "$build"/tolvanda_*.deb)
echo "package: ${package##*/}, $(stat -c %s "$package") bytes"

# Step 2. The validators; lintian's errors fail the stage, its warnings are shown.
unpacked=$(mktemp -d /tmp/tolvanda-deb-XXXXXX)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
{ lintian --tag-display-limit 0 "$package" 2>/dev/null || true; } | tee "$build/lintian.txt"
if grep -q '^E: ' "$build/lintian.txt"; then
    echo "lintian found errors" >&2
    exit 1
fi

# Step 3. Installed by apt as a player installs it, checked, and removed; the package goes even when a
# check fails. A tolvanda package the player installed, or a tolvanda command put in /usr/games by
# hand, is theirs: the stage leaves it alone.
case $(dpkg-query -W -f='${db:Status-Status}' tolvanda 2>/dev/null || true) in
"" | not-installed | config-files) ;;
*)
    echo "SKIPPED installing the package: a tolvanda package ($(dpkg-query -W -f='${Version}' tolvanda)) is"
    echo "already on this machine, and the tests neither replace nor remove it"
    exit 0
    ;;
esac
if [ -e /usr/games/tolvanda ]; then
    echo "SKIPPED installing the package: /usr/games/tolvanda is already there, put in place by no"
    echo "package, and installing and removing the package would replace and then delete it"
    exit 0
fi
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@" </dev/null; }
(cd "$build" && apt_get install "./${package##*/}" >/dev/null)
trap 'apt_get remove tolvanda >/dev/null; rm -rf "$unpacked"' EXIT
bash tests/install/installed_game_under_xvfb.sh .
apt_get remove tolvanda >/dev/null
trap 'rm -rf "$unpacked"' EXIT
[ ! -e /usr/games/tolvanda ] || { echo "the package left /usr/games/tolvanda behind" >&2; exit 1; }
echo "installed, checked and removed in $((SECONDS - started)) s"
