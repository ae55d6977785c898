// The discard of a computer player without a capture: the four rules and the random pick.
#include "ai/ai.h"
#include "game/dice.h"

static bool is_coin(const Card &card) { return card.suit == COINS; }
static bool is_seven(const Card &card) { return card.rank == SEVEN_RANK; }

int discard_low_sum(int player)
{
    const int table = table_sum();
    int best = 0;
    int choice = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        if (!is_occupied(card))
            continue;
        const int sum = table + card_value(card);
        // A coin is held back in favour of a card that leaves the same sum.
        if (sum == best && !is_coin(card))
            choice = slot;
        if (sum <= 4 && sum > best) {
            best = sum;
            choice = slot;
        }
    }
    return choice;
}

int discard_over_fifteen(int player)
{
    const int table = table_sum();
    int choice = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        if (!is_occupied(card) || table + card_value(card) <= FIFTEEN)
            continue;
        if (!is_coin(card) && !is_seven(card))
            choice = slot;
        else if (choice == -1)
            choice = slot;
    }
    return choice;
}

int discard_odd_value(int player)
{
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        if (is_occupied(card) && card.rank % 2 == 0)
            return slot;
    }
    return -1;
}

int choose_discard(int player)
{
    int slot = king_to_play_last(player);
    if (slot < 0)
        slot = discard_low_sum(player);
    if (slot < 0)
        slot = discard_over_fifteen(player);
    if (slot < 0)
        slot = discard_odd_value(player);
    if (slot >= 0)
        return slot;

    // The random pick redraws until it meets a card, so an empty hand would never end it.
    if (hand_count(player) == 0)
        return -1;
    do
        slot = roll_dice() % HAND_SLOTS;
    while (!is_occupied(game.hands[player][slot]));
    return slot;
}
