#!/usr/bin/env bash
# A whole run of the real program in an X window: start a match, lay cards by tapping, look at the
# screen, go back to the menu, quit, and check the achievement store it leaves in its play directory.
set -euo pipefail
source "$(dirname "$0")/../../tools/xvfb_session.sh"
begin_test e2e "$1" "$2"

# A fixed deal: one whose four table cards are no fifteen, so that the table shows cards after the deal.
open_game "$game" "$src" --seed 7

is_table_green() {
    read -r r g b <<<"$(colour_at "$1" "$2" "$3")"
    [ "$r" -lt 16 ] && [ "$g" -ge 120 ] && [ "$g" -le 140 ] && [ "$b" -lt 16 ]
}

shot menu
is_table_green menu 55 65 && fail "the menu shows a table"

tap 260 180  # start
sleep 4
shot game
is_table_green game 55 65 || fail "no green table: $(colour_at game 55 65)"
# The dealt cards: the human's hand and the table are not plain panels.
colours=$(convert "$work/game.png" -crop 32x50+123+190 +repage -unique-colors -format '%w' info:)
[ "$colours" -gt 1 ] || fail "no card in the human's first hand slot"
colours=$(convert "$work/game.png" -crop 200x100+60+70 +repage -unique-colors -format '%w' info:)
[ "$colours" -gt 2 ] || fail "no card on the table"

# Lay the three cards of the hand; the computer player answers each.
for x in 135 168 200; do
    tap "$x" 215
    sleep 3.5
done
shot played
is_table_green played 55 65 || fail "the match did not go on"

key Escape
sleep 1
shot back
is_table_green back 55 65 && fail "escape did not return to the menu"
key Escape
end_game

# The store: thirteen 16-byte records with ids 1 to 13, the counters, the texts and the icons.
store="$work/play/quenvar_tolvanda"
[ -d "$store" ] || fail "no store directory"
[ "$(stat -c %s "$store/exp.dat")" -eq 208 ] || fail "exp.dat is not thirteen records"
ids=$(od -An -v -t d4 -w16 "$store/exp.dat" | awk '{printf "%s ", $1}')
[ "$ids" = "1 2 3 4 5 6 7 8 9 10 11 12 13 " ] || fail "exp.dat ids: $ids"
points=$(od -An -v -t d4 -w16 "$store/exp.dat" | awk '{s += $2} END {print s}')
[ "$points" -eq 750 ] || fail "exp.dat points: $points"
[ "$(stat -c %s "$store/exp.summary")" -eq 20 ] || fail "exp.summary"
[ "$(stat -c %s "$store/exp.desc.Spanish")" -eq $((13 * 128)) ] || fail "exp.desc.Spanish"
for id in 001 002 003 004 005 006 007 008 009 010 011 012 013; do
    cmp -s "$store/$id" "$src/bmps/exp${id#0}.bmp" || fail "icon $id"
done
cmp -s "$store/exp.icon" "$src/bmps/exp.icon.bmp" || fail "game icon"
# The counters: what was earned in the run matches the flags in exp.dat; thirteen worth 750; one session.
earned=$(od -An -v -t d4 -w16 "$store/exp.dat" | awk '{s += $4} END {print s}')
read -r unlocked registered _ registered_points sessions <<<"$(od -An -v -t d4 -w20 "$store/exp.summary")"
[ "$unlocked $registered $registered_points $sessions" = "$earned 13 750 1" ] ||
    fail "exp.summary: $unlocked $registered $registered_points $sessions, earned $earned"
echo "achievements earned in this run: $earned"
echo "PASS"
