#!/usr/bin/env bash
# Two real processes in one play directory: while the first plays, a second start says so in one line,
# ends with status 1 and leaves every file of the directory as it was.
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb_session.sh"
begin_test two "$1" "$2"

open_game "$game" "$src"
tap 260 180  # a match, so that the first game has its store and saved match open and written
sleep 2

listing() { (cd "$work/play" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
status=0
(cd "$work/play" && SDL_AUDIODRIVER=dummy timeout 20 "$game") >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "the second start ended with status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "the second start said: $(cat "$work/err")"
grep -q "^tolvanda: another game is already running in $work/play; this one ends$" "$work/err" ||
    fail "the second start said: $(cat "$work/err")"
[ "$(listing)" = "$before" ] || fail "the second start touched the play directory: $(diff <(echo "$before") <(listing))"
kill -0 "$game_pid" 2>/dev/null || fail "the first game ended"
[ -s "$work/play/tolvanda.sav" ] || fail "the first game's match is not saved"

# Once the first has ended, a start is a start again.
key Escape
sleep 0.5
key Escape
end_game
start_game "$game" "$work/play" || fail "no window for a start after the first ended"
echo "two games: passed"
