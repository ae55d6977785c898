// The discard of a computer player without a capture: the four rules, the random pick, and the lay-down.
#include <cstdlib>

#include "ai/ai.h"
#include "game/output.h"

static bool is_coin(const Card &card) { return card.suit == COINS; }
static bool is_seven(const Card &card) { return card.rank == SEVEN_RANK; }

int discard_king_as_last(int player)
{
    int cards_in_hands = 0;
    for (int p = 0; p < settings.player_count && p < MAX_PLAYERS; p++)
        cards_in_hands += hand_count(p);

    int king = -1;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        const Card &card = game.hands[player][slot];
        if (is_occupied(card) && card.rank == KING_RANK)
            king = slot;
    }
    // Two cards against one for everybody else, deck spent: this player makes the hand's last play.
    if (cards_in_hands == settings.player_count + 1 && king >= 0 && game.next_card >= DECK_SIZE)
        return king;
    return -1;
}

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
        if (!is_occupied(card) || table + card_value(card) <= 15)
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
    int slot = discard_king_as_last(player);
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
        slot = rand() % HAND_SLOTS;
    while (!is_occupied(game.hands[player][slot]));
    return slot;
}

void lay_card(int player, int slot)
{
    if (slot < 0 || slot >= HAND_SLOTS || !is_occupied(game.hands[player][slot]))
        return;
    Card &card = game.hands[player][slot];

    const int target = first_empty_table_slot();

    MoveEvent event{};
    event.kind = EVENT_LAY;
    event.player = player;
    event.card = card;
    event.slot = target;
    engine_output.move_event(&event);
    // A full table takes nothing: the card stays in the hand and the turn still passes.
    if (target < 0)
        return;

    game.table[target] = card;
    card.suit = EMPTY_SUIT;
    game.table[target].marked = 1;
    game.last_laid_slot = target;
    engine_output.show_notice(nullptr, 0, 0, 150);
    game.table[target].marked = 0;
}
