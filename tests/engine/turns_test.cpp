// The turn sequencer: opening sweeps, round and hand ends, and the computer players' turns in one call.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "tests/engine/recorder.h"

class Turns : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_all_and_record();
        seat_computer_players(&normal_player);
    }

    // A dealt hand with the given table, the hand's first player to move.
    void deal(int players, int first, const char *table)
    {
        settings.player_count = players;
        game.current_player = first;
        seed_dice(11);
        new_hand();
        set_table(table);
        recorded.clear();
    }
};

TEST_F(Turns, OpeningSweepGoesToTheDealerOnlyAtFifteen)
{
    struct Case {
        int players, first;
        const char *table;
        int dealer;  // -1: no sweep
    } cases[] = {
        {2, 1, "09 00 11 21", 0},                              // the human deals: achievement 8
        {3, 0, "09 00 11 21", 2},                              // the dealer wraps to the last player
        {4, 2, "09 00 11 21", 1},  {2, 0, "09 00 11 32", -1},  // 16
        {2, 1, "09 00 11 30", -1},                             // 14
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        deal(c.players, c.first, c.table);
        play_recorded(advance_turns(), advance_turns);

        SCOPED_TRACE(testing::Message() << c.players << " players, first " << c.first << ", " << c.table);
        EXPECT_EQ(game.opening_pending, 0);
        EXPECT_EQ(game.current_player, 0);
        if (c.dealer < 0) {
            EXPECT_TRUE(recorded_with("event OPENING").empty());
            EXPECT_TRUE(recorded_with("display OPENING_SWEEP").empty());
            continue;
        }
        const ScoreSheet &sheet = game.sheets[c.dealer];
        EXPECT_GE(sheet.cards, 4);
        EXPECT_GE(sheet.sweeps, 1);
        std::vector<std::string> expected = {"event OPENING " + std::to_string(c.dealer),
                                             "display OPENING_SWEEP 100 " + std::to_string(c.dealer)};
        if (c.dealer == 0)
            expected.push_back(report_line(ACH_OPENING_SWEEP));
        EXPECT_EQ(std::vector<std::string>(recorded.begin(), recorded.begin() + expected.size()), expected);
        EXPECT_EQ(recorded_with(report_line(ACH_OPENING_SWEEP)).size(), c.dealer == 0 ? 1u : 0u);
    }
}

TEST_F(Turns, OpeningSweepCountsExactlyTheFourCardsForTheDealer)
{
    deal(3, 0, "09 00 11 21");  // the human moves first, so no one plays after the check
    play_recorded(advance_turns(), advance_turns);
    const ScoreSheet &sheet = game.sheets[2];
    EXPECT_EQ(sheet.cards, 4);
    EXPECT_EQ(sheet.coins, 2);
    EXPECT_EQ(sheet.sweeps, 1);
    EXPECT_EQ(table_count(), 0);
    EXPECT_EQ(game.captures_since_deal, 0);
    EXPECT_EQ(game.last_capturer, 0);
}

// A hand's end: the clean-round report comes before the leftovers are credited, then the next hand.
TEST_F(Turns, HandEndReportsCleanRoundBeforeScoringAndDealsTheNextHand)
{
    deal(2, 0, "39 38");
    game.opening_pending = 0;
    set_hand(0, "");
    set_hand(1, "");
    game.next_card = 40;
    game.captures_since_deal = 0;
    game.last_capturer = 0;
    play_recorded(advance_turns(), advance_turns);

    EXPECT_EQ(recorded, (std::vector<std::string>{report_line(ACH_CLEAN_ROUND), "event SCORE -1",
                                                  "display NEW_HAND 150", "event HAND 0"}));
    EXPECT_EQ(game.current_player, 1);
    EXPECT_EQ(game.opening_pending, 1);
    EXPECT_EQ(game.next_card, 10);
}

TEST_F(Turns, RoundEndDealsAgainWithoutReportWhenTheHumanCaptured)
{
    deal(2, 0, "39 38");
    game.opening_pending = 0;
    set_hand(0, "");
    set_hand(1, "");
    game.captures_since_deal = 2;
    play_recorded(advance_turns(), advance_turns);
    EXPECT_EQ(recorded, std::vector<std::string>{"event ROUND 0"});
    EXPECT_EQ(game.next_card, 16);
    EXPECT_EQ(game.captures_since_deal, 0);
}

TEST_F(Turns, EveryComputerPlaysInOneCallUntilTheHumanIsToMove)
{
    deal(4, 1, "09 08 07 29");
    play_recorded(advance_turns(), advance_turns);
    std::vector<std::string> movers;
    for (const std::string &line : recorded_with("event"))
        if (line.compare(0, 11, "event STEAL") != 0)
            movers.push_back(line.substr(line.size() - 1));
    EXPECT_EQ(movers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(game.current_player, 0);
    int in_hands = 0;
    for (int p = 1; p < 4; p++)
        for (const Card &card : game.hands[p])
            in_hands += is_occupied(card);
    EXPECT_EQ(in_hands, 6);
}

// A round end in the middle of a hand reports the clean round exactly when the human captured
// nothing since the deal, whether the deck goes on or is spent.
TEST_F(Turns, CleanRoundIsReportedAtEveryRoundEndWithoutACapture)
{
    struct Case {
        int next_card, captures;
        std::vector<std::string> expected;
    } cases[] = {
        {10, 0, {report_line(ACH_CLEAN_ROUND), "event ROUND 0"}},
        {40, 0, {report_line(ACH_CLEAN_ROUND), "event SCORE -1", "display NEW_HAND 150", "event HAND 0"}},
        {10, 1, {"event ROUND 0"}},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        deal(2, 0, "39 38");
        game.opening_pending = 0;
        set_hand(0, "");
        set_hand(1, "");
        game.next_card = c.next_card;
        game.captures_since_deal = c.captures;
        game.last_capturer = 0;
        play_recorded(advance_turns(), advance_turns);
        EXPECT_EQ(recorded, c.expected) << "next card " << c.next_card << ", captures " << c.captures;
    }
}

// The bytes of the match at its last checkpoint, and how much had been recorded by then.
static std::vector<uint8_t> checkpoint_bytes;
static size_t recorded_at_checkpoint;

static void keep_checkpoint(void)
{
    checkpoint_bytes = encode_saved_match({});
    recorded_at_checkpoint = recorded.size();
}

// Plays on from shown up to the match's end, or for stops calls of the sequencer, the human laying its
// leftmost card whenever it is to move; every display and event recorded. Returns the last display.
static Display play_on(Display shown, int stops)
{
    for (int stop = 0; stop < stops && (recorded.empty() || recorded.back() != "match_over"); stop++) {
        if (shown.kind != DISPLAY_NONE) {
            recorded.push_back(display_line(shown));
        } else if (game.current_player == 0 && game.opening_pending == 0) {
            int slot = 0;
            while (slot < HAND_SLOTS - 1 && !is_occupied(game.hands[0][slot]))
                slot++;
            play_human_card(slot);
        }
        shown = advance_turns();
    }
    return shown;
}

// A match put away while something is on the screen (a computer's capture, steal or lay-down, a notice)
// comes back at the step's start and shows and plays the same again, as a saved match resumed after the
// program was stopped.
TEST_F(Turns, AMatchLoadedDuringADisplayGoesOnFromTheCheckpointAlike)
{
    for (int players = 2; players <= 4; players++) {
        reset_all_and_record();
        settings.player_count = players;
        engine_output.checkpoint = keep_checkpoint;
        seed_dice(40 + players);
        play_on(start_match(), 100000);
        ASSERT_EQ(recorded.back(), "match_over");
        const std::vector<std::string> whole = recorded;

        // Again, up to display number shown; then everything dropped and the last checkpoint loaded.
        for (int shown_count = 1; shown_count <= 30; shown_count++) {
            reset_all_and_record();
            settings.player_count = players;
            engine_output.checkpoint = keep_checkpoint;
            seed_dice(40 + players);
            Display shown = start_match();
            for (int count = shown.kind != DISPLAY_NONE; count < shown_count; count += shown.kind != DISPLAY_NONE)
                shown = play_on(shown, 1);
            const std::vector<std::string> before(recorded.begin(), recorded.begin() + recorded_at_checkpoint);
            SavedMatch saved;
            std::string error;
            ASSERT_TRUE(decode_saved_match(checkpoint_bytes.data(), checkpoint_bytes.size(), &saved, &error)) << error;
            reset_game_state();
            restore_saved_match(saved);
            recorded = before;
            play_on(advance_turns(), 100000);
            EXPECT_EQ(recorded, whole) << players << " players, loaded during " << display_line(shown);
        }
    }
}
