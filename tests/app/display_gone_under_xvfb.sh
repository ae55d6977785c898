#!/usr/bin/env bash
# The X server ends under a running match: the game ends too, at once, with its match saved; started
# again on a new display, the menu offers "Seguir" and it puts the match back on the table.
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb_session.sh"
begin_test gone "$1" "$2"

open_game "$game" "$src"
tap 260 180  # start a match
sleep 2
[ -s "$work/play/tolvanda.sav" ] || fail "the match is not saved"

kill "$xvfb_pid"
xvfb_pid=""
started=$(date +%s%N)
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.02; done
kill -0 "$game_pid" 2>/dev/null && fail "the game still runs a second after its display ended"
ended_ms=$(( ($(date +%s%N) - started) / 1000000 ))
game_pid=""
echo "the game ended ${ended_ms} ms after its display"
[ -z "$(find "$work/play" -maxdepth 2 -name '.*.tmp')" ] || fail "a temporary file was left"

start_display 640x480 || fail "Xvfb did not start again"
start_game "$game" "$work/play" || fail "no window the second time"
sleep 1
shot menu
read -r r g b <<<"$(colour_at menu 130 180)"
[ "$b" -gt 120 ] && [ "$r" -lt 90 ] || fail "no Seguir button on the menu: $r $g $b"
tap 150 180
sleep 1
shot resumed
read -r r g b <<<"$(colour_at resumed 55 65)"
[ "$r" -lt 16 ] && [ "$g" -ge 120 ] && [ "$b" -lt 16 ] || fail "Seguir showed no table: $r $g $b"
echo "display gone: passed"
