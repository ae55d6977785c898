// The start of a match: the first player drawn, the first hand dealt, points cleared and turns played.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"

TEST(Match, StartDrawsTheFirstPlayerDealsAndPlaysUntilTheHumanMoves)
{
    seat_computer_players(&normal_player);
    for (int players = 2; players <= 4; players++) {
        for (unsigned seed = 1; seed <= 6; seed++) {
            reset_all_and_record();
            settings.player_count = players;
            for (int p = 0; p < MAX_PLAYERS; p++)
                game.sheets[p].points = 17;
            game.match_sweeps = 6;
            seed_dice(seed);
            const int first = roll_dice() % players;
            seed_dice(seed);
            play_recorded(start_match(), advance_turns);

            SCOPED_TRACE(testing::Message() << players << " players, seed " << seed);
            ASSERT_GE(recorded.size(), 2u);
            EXPECT_EQ(recorded[0], "event MATCH " + std::to_string(first));
            EXPECT_EQ(recorded[1], "event HAND " + std::to_string(first));
            for (int p = 0; p < MAX_PLAYERS; p++)
                EXPECT_EQ(game.sheets[p].points, p < players ? 0 : 17);
            EXPECT_EQ(game.match_sweeps, 0);
            EXPECT_EQ(game.opening_pending, 0);
            EXPECT_EQ(game.current_player, 0);
            // Everyone from the first player up to the human has played one card.
            for (int p = first == 0 ? players : first; p < players; p++) {
                int held = 0;
                for (const Card &card : game.hands[p])
                    held += is_occupied(card);
                EXPECT_EQ(held, 2) << "player " << p;
            }
        }
    }
}

// A seed whose match starts with the human, so that nobody plays during start_match.
static unsigned seed_with_human_first(int players)
{
    unsigned seed = 1;
    for (;; seed++) {
        seed_dice(seed);
        if (roll_dice() % players == 0)
            return seed;
    }
}

// The leftovers of a hand without captures go to the last capturer, who must be a player of this match.
TEST(Match, CapturerLeftFromALargerMatchIsNotCarriedIntoASmallerOne)
{
    seat_computer_players(&normal_player);
    const struct {
        int players, capturer_before, capturer_after;
    } cases[] = {{2, 3, 0}, {3, 3, 0}, {3, 2, 2}, {4, 3, 3}};
    for (const auto &c : cases) {
        reset_all_and_record();
        settings.player_count = c.players;
        game.last_capturer = c.capturer_before;
        seed_dice(seed_with_human_first(c.players));
        play_recorded(start_match(), advance_turns);
        EXPECT_EQ(game.last_capturer, c.capturer_after) << c.players << " players";
    }
}
