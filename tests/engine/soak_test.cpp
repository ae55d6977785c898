// Thousands of simulated matches over every setting, checking the card invariants at every engine event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"
#include "tools/sim/play_loop.h"

// What the checker has seen of the hand under way, and the first broken invariant.
static int takes_this_hand;  // captures, steals and opening sweeps: each takes exactly 15
static int expected_next_card;
static std::string first_failure;
static long failures;
static long events_checked;

static void fail(const std::string &what)
{
    if (failures++ == 0)
        first_failure = what;
}

static int event_sum(const MoveEvent &event)
{
    int sum = 0;
    for (int i = 0; i < event.count; i++)
        sum += card_value(event.cards[i]);
    return sum;
}

// The 40 cards: each undealt, on the table or in a hand exactly once, the rest counted as captured;
// and the values still in play are as expected (220 less 15 for every take of the hand).
static void check_cards(const char *when, int expected_value)
{
    int seen[DECK_SIZE] = {};
    int in_play = 0;
    int value = 0;
    auto see = [&](const Card &card) {
        if (card.suit < 0 || card.suit > 3 || card.rank < 0 || card.rank > 9) {
            fail(std::string(when) + ": a card out of range");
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
    int captured = 0;
    for (const ScoreSheet &sheet : game.sheets)
        captured += sheet.cards;
    for (int i = 0; i < DECK_SIZE; i++)
        if (seen[i] > 1)
            fail(std::string(when) + ": card " + std::to_string(i) + " twice");
    if (in_play + captured != DECK_SIZE)
        fail(std::string(when) + ": " + std::to_string(in_play + captured) + " cards accounted for");
    if (value != expected_value)
        fail(std::string(when) + ": value in play " + std::to_string(value));
    events_checked++;
}

static void check_event(const MoveEvent *event)
{
    const int n = settings.player_count;
    switch (event->kind) {
    case EVENT_HAND:
        takes_this_hand = 0;
        expected_next_card = 3 * n + 4;
        check_cards(event_name(event->kind), 220 - 15 * takes_this_hand);
        break;
    case EVENT_ROUND:
        expected_next_card += 3 * n;
        check_cards(event_name(event->kind), 220 - 15 * takes_this_hand);
        break;
    case EVENT_OPENING:
    case EVENT_STEAL:
        check_cards(event_name(event->kind), 220 - 15 * takes_this_hand);
        if (event_sum(*event) != 15)
            fail("a steal or opening sweep worth " + std::to_string(event_sum(*event)));
        takes_this_hand++;
        break;
    case EVENT_CAPTURE:
        check_cards(event_name(event->kind), 220 - 15 * takes_this_hand);
        if (event_sum(*event) + card_value(event->card) != 15)
            fail("a capture worth " + std::to_string(event_sum(*event) + card_value(event->card)));
        takes_this_hand++;
        break;
    case EVENT_LAY:
        check_cards(event_name(event->kind), 220 - 15 * takes_this_hand);
        break;
    case EVENT_SCORE: {
        // Everything is captured now; what the leftovers were worth follows from the takes.
        const int leftovers = 220 - 15 * takes_this_hand;
        if (leftovers <= 0 || leftovers % 15 != 10)
            fail("leftovers worth " + std::to_string(leftovers));
        if (game.next_card != DECK_SIZE || table_count() != 0)
            fail("a hand scored before its cards were all played");
        check_cards(event_name(event->kind), 0);
        break;
    }
    case EVENT_WIN: {
        const int w = event->player;
        for (int p = 0; p < n; p++)
            if (p != w && game.sheets[p].points >= game.sheets[w].points)
                fail("a winner without the most points");
        if (game.sheets[w].points < settings.target_points)
            fail("a winner below the target");
        break;
    }
    case EVENT_MATCH:
        break;
    }
    if (game.next_card != expected_next_card && event->kind != EVENT_MATCH)
        fail("next_card " + std::to_string(game.next_card) + ", expected " + std::to_string(expected_next_card));
}

TEST(Soak, EveryCardIsAccountedForThroughThousandsOfMatches)
{
    reset_all_and_record();
    reset_engine_output();
    seat_computer_players(&normal_player);
    engine_output.move_event = check_event;
    failures = 0;
    events_checked = 0;
    srand(2024);

    long matches = 0, won = 0;
    for (Seat0Policy policy : {SEAT0_CAPTURE, SEAT0_LAY})
        for (int players = 2; players <= 4; players++)
            for (int target : {11, 21, 31})
                for (int rules = 0; rules <= 1; rules++) {
                    settings = MatchSettings{players, target, rules, 0};
                    for (int m = 0; m < 60; m++) {
                        MatchResult result = play_match(policy);
                        matches++;
                        won += result.winner >= 0;
                        if (result.winner < 0 && !result.stuck)
                            fail("a match that ended with neither a winner nor a stuck seat");
                    }
                }
    EXPECT_EQ(failures, 0) << "first: " << first_failure;
    // Nearly every match must end in a win; a stuck seat 0 on a full table is a rare exception.
    EXPECT_GT(won, matches * 99 / 100);
    EXPECT_GT(events_checked, matches * 100);
}

// Experto at seat 0 against Normal, then Normal at seat 0 against Experto everywhere else: its moves and
// steals must keep every card accounted for, and its matches must end.
TEST(Soak, ExpertoKeepsEveryCardAccountedForAtEverySeat)
{
    reset_all_and_record();
    reset_engine_output();
    engine_output.move_event = check_event;
    failures = 0;
    events_checked = 0;
    srand(2025);

    long matches = 0, won = 0;
    for (Seat0Policy policy : {SEAT0_EXPERT, SEAT0_NORMAL})
        for (int players = 2; players <= 4; players++)
            for (int target : {11, 21, 31})
                for (int rules = 0; rules <= 1; rules++) {
                    const int level = policy == SEAT0_NORMAL ? 1 : 0;
                    settings = MatchSettings{players, target, rules, level};
                    seat_computer_players(level == 1 ? &expert_player : &normal_player);
                    for (int m = 0; m < 3; m++) {
                        won += play_match(policy).winner >= 0;
                        matches++;
                    }
                }
    seat_computer_players(&normal_player);
    EXPECT_EQ(failures, 0) << "first: " << first_failure;
    EXPECT_EQ(won, matches) << "a computer at seat 0 never gets stuck";
    EXPECT_GT(events_checked, matches * 100);
}
