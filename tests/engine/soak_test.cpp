// Thousands of simulated matches over every setting, checking the card invariants at every engine event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ai/ai.h"
#include "ai/expert.h"
#include "game/dice.h"
#include "game/invariants.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"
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
    seed_dice(2024);

    long matches = 0, won = 0;
    for (Seat0Policy policy : {SEAT0_CAPTURE, SEAT0_LAY})
        for (int players = 2; players <= 4; players++)
            for (int target : {11, 21, 31})
                for (int rules = 0; rules <= 1; rules++) {
                    settings = MatchSettings{players, target, rules, LEVEL_NORMAL};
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
        {"a card dealt twice", [](MoveEvent *) { game.deck[DECK_SIZE - 1] = game.deck[DECK_SIZE - 2]; }, "card "},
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
        seed_dice(7);
        settings = MatchSettings{2, 11, RULES_SIMPLE, LEVEL_NORMAL};
        breakage = c.breakage;
        reported.clear();
        play_match(SEAT0_LAY);
        EXPECT_NE(reported.find(c.report), std::string::npos) << c.name << ": " << reported;
    }
}

// Each row breaks one invariant alone at the first event of a kind in a seeded match: the game is changed
// for that one check and put back, so the match plays on as it was.
static MoveEventKind break_kind;
static void (*one_breakage)(MoveEvent *event);

static void break_one_check(const MoveEvent *event)
{
    if (!one_breakage || event->kind != break_kind) {
        check_invariants(event);
        return;
    }
    const GameState kept = game;
    MoveEvent copy = *event;
    one_breakage(&copy);
    one_breakage = nullptr;
    reported = check_invariants(&copy);
    game = kept;
}

// A table card counted as captured: as many cards as before, less value in play.
static void capture_a_table_card(MoveEvent *)
{
    for (Card &card : game.table)
        if (is_occupied(card)) {
            card.suit = EMPTY_SUIT;
            game.sheets[1].cards++;
            return;
        }
}

TEST(Invariants, EachIsNamedWhenItAloneIsBroken)
{
    const struct {
        const char *name;
        MoveEventKind at;
        void (*breakage)(MoveEvent *event);
        const char *report;
    } cases[] = {
        {"a table card gone to a sheet without a take", EVENT_LAY, capture_a_table_card, "lay: value in play"},
        {"a steal worth 4", EVENT_LAY,
         [](MoveEvent *event) {
             event->kind = EVENT_STEAL;
             event->count = 1;
             event->cards[0] = Card{0, 3, 0, 0};
         },
         "a steal or opening sweep worth 4"},
        {"a dealt card put back on the table", EVENT_LAY,
         [](MoveEvent *) {
             // Still every card once and the same value in play, but the deal pointer is one ahead.
             for (Card &slot : game.table)
                 if (!is_occupied(slot)) {
                     slot = game.deck[game.next_card++];
                     return;
                 }
         },
         "next_card 11, expected 10"},
        {"a hand scored with a card on the table", EVENT_SCORE,
         [](MoveEvent *) {
             game.table[0] = game.deck[0];
             game.sheets[0].cards--;
         },
         "a hand scored before its cards were all played"},
        {"a winner tied with another sheet", EVENT_WIN,
         [](MoveEvent *event) { game.sheets[1 - event->player].points = game.sheets[event->player].points; },
         "a winner without the most points"},
        {"a winner below the target", EVENT_WIN,
         [](MoveEvent *event) {
             game.sheets[event->player].points = settings.target_points - 1;
             game.sheets[1 - event->player].points = 0;
         },
         "a winner below the target"},
    };
    for (const auto &c : cases) {
        reset_all_and_record();
        engine_output.move_event = break_one_check;
        seat_computer_players(&normal_player);
        seed_dice(7);
        settings = MatchSettings{2, 11, RULES_SIMPLE, LEVEL_NORMAL};
        break_kind = c.at;
        one_breakage = c.breakage;
        reported.clear();
        play_match(SEAT0_LAY);
        EXPECT_EQ(one_breakage, nullptr) << c.name << ": no event to break";
        EXPECT_NE(reported.find(c.report), std::string::npos) << c.name << ": " << reported;
    }
}

// Lays the 40 cards out for a check with value in play: the highest-valued that the rest can spare are
// player 0's captures, the lowest in play fill the deck from next_card on, and the others lie on the table.
static void lay_out(int next_card, int value)
{
    std::vector<Card> cards;
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 0; rank < 10; rank++)
            cards.push_back(Card{suit, rank, 0, 0});
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card &a, const Card &b) { return card_value(a) < card_value(b); });
    std::vector<Card> in_play;
    int spare = 220 - value;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (card_value(*card) <= spare)
            spare -= card_value(*card);
        else
            in_play.insert(in_play.begin(), *card);
    }
    ASSERT_EQ(spare, 0) << "no lay-out of value " << value;
    const int in_deck = DECK_SIZE - next_card;
    ASSERT_GE(static_cast<int>(in_play.size()), in_deck);
    ASSERT_LE(static_cast<int>(in_play.size()) - in_deck, static_cast<int>(TABLE_SLOTS));
    const MatchSettings kept = settings;
    reset_game_state();
    settings = kept;
    game.next_card = next_card;
    for (int i = 0; i < static_cast<int>(in_play.size()); i++) {
        if (i < in_deck)
            game.deck[next_card + i] = in_play[i];
        else
            game.table[i - in_deck] = in_play[i];
    }
    game.sheets[0].cards = DECK_SIZE - static_cast<int>(in_play.size());
}

TEST(Invariants, AHandWithMoreTakesThanItsCardsHoldHasNoLeftovers)
{
    // Fifteen takes of fifteen, each made while the cards in play were still worth what the takes before
    // it left: the deals go on as usual, and only the score finds that the hand held 225 for 220.
    reset_all_and_record();
    settings = MatchSettings{2, 11, RULES_SIMPLE, LEVEL_NORMAL};
    MoveEvent event{};
    auto check = [&](MoveEventKind kind) {
        event.kind = kind;
        return check_invariants(&event);
    };
    MoveEvent take{};
    take.kind = EVENT_STEAL;
    take.count = 2;
    take.cards[0] = Card{0, 4, 0, 0};
    take.cards[1] = Card{1, 9, 0, 0};
    int takes = 0;
    auto take_at = [&](int next_card) {
        lay_out(next_card, 220 - 15 * takes);
        takes++;
        return check_invariants(&take);
    };
    lay_out(10, 220);
    ASSERT_EQ(check(EVENT_HAND), "");
    for (const auto &[next_card, count] : {std::pair{10, 6}, {16, 4}, {22, 2}, {28, 2}, {34, 1}}) {
        if (next_card > 10) {
            lay_out(next_card, 220 - 15 * takes);
            ASSERT_EQ(check(EVENT_ROUND), "") << "the round dealt up to " << next_card;
        }
        for (int i = 0; i < count; i++)
            ASSERT_EQ(take_at(next_card), "") << "take " << takes;
    }
    ASSERT_EQ(takes, 15);
    EXPECT_EQ(check(EVENT_SCORE), "leftovers worth -5");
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
    seed_dice(2025);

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
