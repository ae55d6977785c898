// Thousands of simulated matches over every setting, checking the card invariants at every engine event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"
#include "game/invariants.h"
#include "tools/sim/play_loop.h"

// The first broken invariant of the whole soak.
static std::string first_failure;
static long failures;

static void fail(const std::string &what)
{
    if (failures++ == 0)
        first_failure = what;
}

static void check_event(const MoveEvent *event)
{
    const std::string failure = check_invariants(event);
    if (!failure.empty())
        fail(failure);
}

// Between moves, every match of the soak is one a saved match could hold.
static void check_checkpoint(void)
{
    const std::string failure = check_match_state(game, settings);
    if (!failure.empty())
        fail("at a checkpoint: " + failure);
}

TEST(Soak, EveryCardIsAccountedForThroughThousandsOfMatches)
{
    reset_all_and_record();
    reset_engine_output();
    seat_computer_players(&normal_player);
    engine_output.move_event = check_event;
    engine_output.checkpoint = check_checkpoint;
    failures = 0;
    const long counts_before = card_counts_done();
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
    EXPECT_GT(card_counts_done() - counts_before, matches * 100);
}

// Each row breaks the game once, at the first lay-down of a seeded match, and names what the checker
// must report.
static void (*breakage)(MoveEvent *event);
static std::string reported;

static void break_once(const MoveEvent *event)
{
    MoveEvent copy = *event;
    if (breakage && event->kind == EVENT_LAY) {
        breakage(&copy);
        breakage = nullptr;
        reported = check_invariants(&copy);
        return;
    }
    check_invariants(&copy);
}

TEST(Invariants, TheFirstBrokenOneIsNamed)
{
    const struct {
        const char *name;
        void (*breakage)(MoveEvent *event);
        const char *report;
    } cases[] = {
        {"a card dealt twice", [](MoveEvent *) { game.deck[DECK_SIZE - 1] = game.deck[DECK_SIZE - 2]; },
         "card "},
        {"a card lost", [](MoveEvent *) { game.sheets[1].cards--; }, "39 cards accounted for"},
        {"a card out of the deck", [](MoveEvent *) { game.deck[DECK_SIZE - 1].rank = 12; }, "out of range"},
        {"the deal pointer moved", [](MoveEvent *) { game.next_card++; }, "cards accounted for"},
        {"a capture worth 14",
         [](MoveEvent *event) {
             event->kind = EVENT_CAPTURE;
             event->count = 0;
             event->card.rank = 13;
         },
         "a capture worth 14"},
    };
    for (const auto &c : cases) {
        reset_all_and_record();
        engine_output.move_event = break_once;
        seat_computer_players(&normal_player);
        srand(7);
        settings = MatchSettings{2, 11, 0, 0};
        breakage = c.breakage;
        reported.clear();
        play_match(SEAT0_LAY);
        EXPECT_NE(reported.find(c.report), std::string::npos) << c.name << ": " << reported;
    }
}

// Experto at seat 0 against Normal, then Normal at seat 0 against Experto everywhere else: its moves and
// steals must keep every card accounted for, and its matches must end.
TEST(Soak, ExpertoKeepsEveryCardAccountedForAtEverySeat)
{
    reset_all_and_record();
    reset_engine_output();
    engine_output.move_event = check_event;
    engine_output.checkpoint = check_checkpoint;
    failures = 0;
    const long counts_before = card_counts_done();
    srand(2025);

    long matches = 0, won = 0;
    for (Seat0Policy policy : {SEAT0_EXPERT, SEAT0_NORMAL})
        for (int players = 2; players <= 4; players++)
            for (int target : {11, 21, 31})
                for (int rules = 0; rules <= 1; rules++) {
                    const int level = policy == SEAT0_NORMAL ? 1 : 0;
                    settings = MatchSettings{players, target, rules, level};
                    seat_computer_players(level_player(level));
                    for (int m = 0; m < 3; m++) {
                        won += play_match(policy).winner >= 0;
                        matches++;
                    }
                }
    seat_computer_players(&normal_player);
    EXPECT_EQ(failures, 0) << "first: " << first_failure;
    EXPECT_EQ(won, matches) << "a computer at seat 0 never gets stuck";
    EXPECT_GT(card_counts_done() - counts_before, matches * 100);
}
