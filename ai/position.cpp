// The rules' player's position read from the game.
#include "ai/position.h"

// Copies the running game into a Position, turning cards into indexes and empty places into
// NO_CARD. The table is written first, then hold_table derives its bit mask, which the searches
// depend on.
void position_of_game(Position *position)
{
    const int players = settings.player_count < MAX_PLAYERS ? settings.player_count : MAX_PLAYERS;
    position->players = players;
    for (int p = 0; p < MAX_PLAYERS; p++)
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const Card &card = game.hands[p][slot];
            // Seats beyond the player count read as empty, whatever their hand slots still
            // contain.
            position->hands[p][slot] = static_cast<int8_t>(p < players && is_occupied(card) ? card_index(card)
                                                                                            : NO_CARD);
        }
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        const Card &card = game.table[slot];
        position->table[slot] = static_cast<int8_t>(is_occupied(card) ? card_index(card) : NO_CARD);
    }
    hold_table(*position);
    position->last_laid_slot = game.last_laid_slot;
    // Clamped at 0 once next_card reaches the deck's end.
    position->deck_left = game.next_card < DECK_SIZE ? DECK_SIZE - game.next_card : 0;
    position->last_capturer = game.last_capturer;
    for (int p = 0; p < MAX_PLAYERS; p++)
        position->sheets[p] = game.sheets[p];
}

void hold_table(Position &position)
{
    // Rebuilt from zero, so stale bits vanish: cards in slots 0 and 3 give 0b1001.
    position.table_held = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (position.table[slot] != NO_CARD)
            position.table_held |= 1u << slot;
}
