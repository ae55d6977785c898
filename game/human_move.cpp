// The human's taps: table cards are selected, and a tapped hand card is played on the selection.
#include "game/layout.h"
#include "game/rules.h"

void handle_game_tap(int x, int y)
{
    // Only the human's own turn takes taps; a stray call must not play a card for someone else.
    if (game.current_player != 0)
        return;
    check_king_as_last();
    const int table_slot = table_slot_at(x, y);
    if (table_slot >= 0)
        game.table[table_slot].marked = !game.table[table_slot].marked;
    const int hand_slot = hand_slot_at(x, y);
    if (hand_slot >= 0)
        play_human_card(hand_slot);
}
