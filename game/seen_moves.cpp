// The record of the hand cards played this hand (game/seen_moves.h).
#include "game/seen_moves.h"

#include "game/rules.h"

// Keeps one entry per hand card played in the current hand, each a snapshot of the table, hands
// and sheets the mover faced. note_seen_move reads those from game and settings, so it has to run
// before the move changes them. A record read from a saved match goes through seen_moves_fault
// before restore_saved_match copies it over this one.
SeenMoves seen_moves;

void reset_seen_moves(void)
{
    seen_moves = SeenMoves{};
}

void note_seen_move(int player, const MoveChoice &move)
{
    // A full record drops further moves and keeps what it has.
    if (seen_moves.count == MAX_SEEN_MOVES || player < 0 || player >= MAX_PLAYERS)
        return;
    SeenMove &seen = seen_moves.moves[seen_moves.count++];
    seen = SeenMove{};
    seen.player = static_cast<int8_t>(player);
    seen.hand_slot = static_cast<int8_t>(move.hand_slot);
    // The card is read out of the hand, so the move must name an occupied slot; a steal or an
    // opening sweep has none to give.
    seen.card = static_cast<int8_t>(card_index(game.hands[player][move.hand_slot]));
    int in_hands = 0;
    for (int p = 0; p < settings.player_count && p < MAX_PLAYERS; p++)
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            if (is_occupied(game.hands[p][slot])) {
                in_hands++;
                // Holding cards in slots 0 and 2 gives 1 | 4 = 5.
                if (p == player)
                    seen.held = static_cast<int8_t>(seen.held | 1 << slot);
            }
    seen.cards_in_hands = static_cast<int8_t>(in_hands);
    seen.deck_left = static_cast<int8_t>(game.next_card < DECK_SIZE ? DECK_SIZE - game.next_card : 0);
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        seen.table[slot] = static_cast<int8_t>(is_occupied(game.table[slot]) ? card_index(game.table[slot]) : NO_CARD);
    for (int p = 0; p < MAX_PLAYERS; p++) {
        seen.cards[p] = static_cast<int8_t>(game.sheets[p].cards);
        seen.coins[p] = static_cast<int8_t>(game.sheets[p].coins);
        seen.sevens[p] = static_cast<int8_t>(game.sheets[p].sevens);
    }
    // Taking slots 1 and 4 gives 2 | 16 = 18; a lay-down leaves the 0 set above.
    for (int i = 0; i < move.take.count; i++)
        seen.taken |= 1u << move.take.slots[i];
}

static bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

const char *seen_moves_fault(const SeenMoves &seen, const MatchSettings &rules)
{
    // Checked first because count bounds the loop over moves below.
    if (!within(seen.count, 0, MAX_SEEN_MOVES))
        return "more moves seen than a hand has";
    for (int i = 0; i < seen.count; i++) {
        const SeenMove &m = seen.moves[i];
        // The order matters: hand_slot is known to be in range before it serves as a shift count,
        // and the card played must be among those held.
        if (!within(m.player, 0, rules.player_count - 1) || !within(m.hand_slot, 0, HAND_SLOTS - 1) ||
            !within(m.card, 0, DECK_SIZE - 1) || !within(m.held, 1, (1 << HAND_SLOTS) - 1) ||
            !(m.held >> m.hand_slot & 1) || !within(m.deck_left, 0, DECK_SIZE) ||
            !within(m.cards_in_hands, 1, MAX_PLAYERS * HAND_SLOTS))
            return "a seen move that no hand could make";
        for (int slot = 0; slot < TABLE_SLOTS; slot++)
            if (!within(m.table[slot], NO_CARD, DECK_SIZE - 1) || (m.taken >> slot & 1 && m.table[slot] == NO_CARD))
                return "a seen move taking from an empty slot";
        if (m.taken >> TABLE_SLOTS != 0)
            return "a seen move taking from beyond the table";
        for (int p = 0; p < MAX_PLAYERS; p++)
            if (!within(m.cards[p], 0, DECK_SIZE) || !within(m.coins[p], 0, 10) || !within(m.sevens[p], 0, 4))
                return "a seen move on sheets that cannot be";
    }
    return nullptr;
}
