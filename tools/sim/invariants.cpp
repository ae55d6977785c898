// The card invariants: every one of the 40 cards in exactly one place, next_card where the deals put it,
// every take worth 15 and the leftovers of a hand worth 10, 25, 40, ...
#include "tools/sim/invariants.h"

#include "game/rules.h"

// What the checker has seen of the hand under way.
static int takes_this_hand;  // captures, steals and opening sweeps: each takes exactly 15
static int expected_next_card;
static long card_counts;

static int event_sum(const MoveEvent &event)
{
    int sum = 0;
    for (int i = 0; i < event.count; i++)
        sum += card_value(event.cards[i]);
    return sum;
}

// The 40 cards: each undealt, on the table or in a hand exactly once, the rest counted as captured;
// and the values still in play are as expected (220 less 15 for every take of the hand).
static std::string check_cards(const char *when, int expected_value)
{
    card_counts++;
    int seen[DECK_SIZE] = {};
    int in_play = 0;
    int value = 0;
    std::string failure;
    auto see = [&](const Card &card) {
        if (card.suit < 0 || card.suit > 3 || card.rank < 0 || card.rank > 9) {
            if (failure.empty())
                failure = std::string(when) + ": a card out of range";
            return;
        }
        seen[card.suit * 10 + card.rank]++;
        in_play++;
        value += card_value(card);
    };
    for (int i = game.next_card; i < DECK_SIZE; i++)
        see(game.deck[i]);
    for (const Card &card : game.table)
        if (is_occupied(card))
            see(card);
    for (auto &hand : game.hands)
        for (const Card &card : hand)
            if (is_occupied(card))
                see(card);
    if (!failure.empty())
        return failure;
    int captured = 0;
    for (const ScoreSheet &sheet : game.sheets)
        captured += sheet.cards;
    for (int i = 0; i < DECK_SIZE; i++)
        if (seen[i] > 1)
            return std::string(when) + ": card " + std::to_string(i) + " twice";
    if (in_play + captured != DECK_SIZE)
        return std::string(when) + ": " + std::to_string(in_play + captured) + " cards accounted for";
    if (value != expected_value)
        return std::string(when) + ": value in play " + std::to_string(value);
    return std::string();
}

static std::string check_event(const MoveEvent *event)
{
    const int n = settings.player_count;
    switch (event->kind) {
    case EVENT_HAND:
        takes_this_hand = 0;
        expected_next_card = 3 * n + 4;
        return check_cards("deal", 220);
    case EVENT_ROUND:
        expected_next_card += 3 * n;
        return check_cards("round", 220 - 15 * takes_this_hand);
    case EVENT_OPENING:
    case EVENT_STEAL: {
        std::string failure = check_cards("steal or opening", 220 - 15 * takes_this_hand);
        takes_this_hand++;
        if (failure.empty() && event_sum(*event) != 15)
            failure = "a steal or opening sweep worth " + std::to_string(event_sum(*event));
        return failure;
    }
    case EVENT_CAPTURE: {
        std::string failure = check_cards("capture", 220 - 15 * takes_this_hand);
        takes_this_hand++;
        const int worth = event_sum(*event) + card_value(event->card);
        if (failure.empty() && worth != 15)
            failure = "a capture worth " + std::to_string(worth);
        return failure;
    }
    case EVENT_LAY:
        return check_cards("lay", 220 - 15 * takes_this_hand);
    case EVENT_SCORE: {
        // Everything is captured now; what the leftovers were worth follows from the takes.
        const int leftovers = 220 - 15 * takes_this_hand;
        if (leftovers <= 0 || leftovers % 15 != 10)
            return "leftovers worth " + std::to_string(leftovers);
        if (game.next_card != DECK_SIZE || table_count() != 0)
            return "a hand scored before its cards were all played";
        return check_cards("score", 0);
    }
    case EVENT_WIN: {
        const int w = event->player;
        for (int p = 0; p < n; p++)
            if (p != w && game.sheets[p].points >= game.sheets[w].points)
                return "a winner without the most points";
        if (game.sheets[w].points < settings.target_points)
            return "a winner below the target";
        return std::string();
    }
    case EVENT_MATCH:
        break;
    }
    return std::string();
}

std::string check_invariants(const MoveEvent *event)
{
    std::string failure = check_event(event);
    if (failure.empty() && event->kind != EVENT_MATCH && game.next_card != expected_next_card)
        failure = "next_card " + std::to_string(game.next_card) + ", expected " + std::to_string(expected_next_card);
    return failure;
}

long card_counts_done(void)
{
    return card_counts;
}
