// The human's taps: table cards are selected, and a tapped hand card is played on the selection.
#include "game/events.h"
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

void play_human_card(int hand_slot)
{
    if (game.current_player != 0 || hand_slot < 0 || hand_slot >= HAND_SLOTS || !is_occupied(game.hands[0][hand_slot]))
        return;
    MoveChoice move{hand_slot, TableTake{}, MOVE_HAND_CARD};
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]) && game.table[slot].marked)
            move.take.slots[move.take.count++] = slot;
    // A refusal keeps the selection, so the human can change it and try again.
    if (!move_is_lawful(0, move))
        return;
    announce_move(0, move);
    // A full table lays nothing, and the human is still to move.
    if (play_move(0, move))
        pass_turn();
}
