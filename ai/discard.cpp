// The discard of a computer player without a capture: the king kept for the last play, the three rules
// and the random pick, over card indexes, and the rules' player's own through the game's dice.
#include "ai/ai.h"
#include "ai/position.h"
#include "game/dice.h"

int discard_low_sum(const int8_t *hand, int table_sum)
{
    int best = 0;
    int choice = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const int card = hand[slot];
        if (card == NO_CARD)
            continue;
        const int sum = table_sum + index_value(card);
        // A coin is held back in favour of a card that leaves the same sum.
        if (sum == best && !index_is_coin(card))
            choice = slot;
        if (sum <= 4 && sum > best) {
            best = sum;
            choice = slot;
        }
    }
    return choice;
}

int discard_over_fifteen(const int8_t *hand, int table_sum)
{
    int choice = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const int card = hand[slot];
        if (card == NO_CARD || table_sum + index_value(card) <= FIFTEEN)
            continue;
        if (!index_is_coin(card) && !index_is_seven(card))
            choice = slot;
        else if (choice == -1)
            choice = slot;
    }
    return choice;
}

int discard_odd_value(const int8_t *hand)
{
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (hand[slot] != NO_CARD && index_value(hand[slot]) % 2 == 1)
            return slot;
    return -1;
}

int discard_by_rules(const Position &position, int player)
{
    const int8_t *hand = position.hands[player];
    int slot = -1;
    if (position.deck_left == 0) {
        int cards_in_hands = 0;
        for (int p = 0; p < position.players; p++)
            for (int held : position.hands[p])
                cards_in_hands += held != NO_CARD;
        slot = king_kept_for_last(hand, cards_in_hands, position.players, true);
    }
    if (slot >= 0)
        return slot;
    int table_sum = 0;
    for (uint32_t held = position.table_held; held != 0; held &= held - 1)
        table_sum += index_value(position.table[lowest_slot(held)]);
    slot = discard_low_sum(hand, table_sum);
    if (slot < 0)
        slot = discard_over_fifteen(hand, table_sum);
    if (slot < 0)
        slot = discard_odd_value(hand);
    return slot;
}

namespace {

Position seen;

const Position &seen_of(void)
{
    position_of_game(&seen);
    return seen;
}

}  // namespace

int discard_low_sum(int player)
{
    return discard_low_sum(seen_of().hands[player], table_sum());
}

int discard_over_fifteen(int player)
{
    return discard_over_fifteen(seen_of().hands[player], table_sum());
}

int discard_odd_value(int player)
{
    return discard_odd_value(seen_of().hands[player]);
}

int choose_discard(int player)
{
    return choose_discard_slot(seen_of(), player, roll_dice);
}
