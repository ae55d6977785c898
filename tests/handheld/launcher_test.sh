#!/usr/bin/env bash
# The card's launcher: plain POSIX sh, and run on a stand-in card: it starts the game in the game's own
# folder, then hands over to the menu program when there is one, or ends with the game's status.
#   launcher_test.sh LAUNCHER
set -euo pipefail
launcher=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dash -n "$launcher" || fail "dash cannot parse the launcher"
command -v checkbashisms >/dev/null || fail "checkbashisms is missing (devscripts, tools/deps.sh)"
checkbashisms --posix "$launcher" || fail "the launcher is not plain POSIX sh"

# A card with the launcher at its root and a stand-in game that notes where it ran.
card=$work/card
mkdir -p "$card/tolvanda" "$work/gp2x"
cp "$launcher" "$card/tolvanda.gpe"
cat >"$card/tolvanda/tolvanda" <<EOS
#!/bin/sh
pwd >"$work/game-ran"
exit \${GAME_STATUS:-0}
EOS
chmod +x "$card/tolvanda/tolvanda"

# Without the menu program the launcher ends with the game's status.
(cd / && GAME_STATUS=7 TOLVANDA_MENU_DIR="$work/gp2x" dash "$card/tolvanda.gpe") && status=0 || status=$?
[ "$status" -eq 7 ] || fail "without the menu: status $status, not the game's 7"
[ "$(cat "$work/game-ran")" = "$card/tolvanda" ] || fail "the game ran in $(cat "$work/game-ran")"

# A menu program that is there but cannot be run is no menu: the game's status stands.
touch "$work/gp2x/gp2xmenu"
(cd / && GAME_STATUS=5 TOLVANDA_MENU_DIR="$work/gp2x" dash "$card/tolvanda.gpe") && status=0 || status=$?
[ "$status" -eq 5 ] || fail "with a menu program that cannot run: status $status, not the game's 5"

# With it, the menu program takes over, started in its own folder, whatever the game's status.
cat >"$work/gp2x/gp2xmenu" <<EOS
#!/bin/sh
pwd >"$work/menu-ran"
exit 0
EOS
chmod +x "$work/gp2x/gp2xmenu"
rm -f "$work/game-ran"
(cd / && GAME_STATUS=3 TOLVANDA_MENU_DIR="$work/gp2x" dash "$card/tolvanda.gpe") || fail "the menu's hand-over failed"
[ -f "$work/game-ran" ] || fail "the game did not run before the menu"
[ "$(cat "$work/menu-ran")" = "$work/gp2x" ] || fail "the menu ran in $(cat "$work/menu-ran" 2>/dev/null)"

# Started through a relative path, as a shell in the card's root would.
rm -f "$work/game-ran"
(cd "$card" && TOLVANDA_MENU_DIR="$work/none" sh ./tolvanda.gpe) || fail "a relative start failed"
[ "$(cat "$work/game-ran")" = "$card/tolvanda" ] || fail "a relative start ran the game in the wrong folder"
echo PASS
