// The human's taps: table cards are selected, and a tapped hand card is played on the selection.
#include "game/layout.h"
#include "game/rules.h"

void handle_game_tap(int x, int y)
{
    // Only the human's own turn takes taps; a stray call must not play a card for someone else.
    if (game.current_player != 0)
        return;
    check_king_as_last();
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        Card &card = game.table[slot];
        if (is_occupied(card) && in_rect(table_slot_tap(slot), x, y))
            card.marked = !card.marked;
    }
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        if (is_occupied(game.hands[0][slot]) && in_rect(hand_slot_tap(slot), x, y)) {
            play_human_card(slot);
            return;
        }
    }
}
