// The discard cascade of a computer player without a capture, and the lay-down that follows.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tests/ai/position_builder.h"

namespace {

// Each case builds a position for player 1 and compares the slot a discard rule or choose_discard
// returns with the slot worked out by hand, -1 standing for no slot. The first test asks the four
// rules one by one before the whole choice, so the order among them is checked as well as each
// answer. The others cover the king rule's conditions, the random pick and a hand without cards,
// where the turn must still pass on. All of them write the global game directly, so every position
// starts from clear_position.
struct DiscardCase {
    const char *name;
    std::vector<Card> table;  // laid from slot 0
    Card hand[HAND_SLOTS];
    int rules[4];  // king_as_last, low_sum, over_fifteen, odd_value
    int chosen;    // -1: left to the random pick
};

TEST(ChooseDiscard, FollowsTheCascade)
{
    const DiscardCase cases[] = {
        {"sum 0: the 3 of coins leaves 3, more than the 2", {}, {C(3, 0), C(2, 1), none()}, {-1, 0, -1, 0}, 0},
        {"sum 1: of two 3s the one not a coin, in slot 1", {C(1, 2)}, {C(3, 0), C(3, 1), none()}, {-1, 1, -1, 0}, 1},
        {"sum 1: of two 3s the one not a coin, in slot 0", {C(1, 2)}, {C(3, 1), C(3, 0), none()}, {-1, 0, -1, 0}, 0},
        {"sum 1: of two plain 3s the later", {C(1, 2)}, {C(3, 1), none(), C(3, 3)}, {-1, 2, -1, 0}, 2},
        {"sum 14: the 8 over the 4 of coins and the 7",
         {C(10, 1), C(4, 2)},
         {C(4, 0), C(7, 1), C(8, 2)},
         {-1, -1, 2, 1},
         2},
        {"sum 14: only a coin and a seven qualify: the first",
         {C(10, 1), C(4, 2)},
         {C(4, 0), C(7, 1), none()},
         {-1, -1, 0, 1},
         0},
        {"sum 8: the 10 alone goes above 15, coin or not", {C(8, 1)}, {C(2, 1), C(4, 2), C(10, 0)}, {-1, -1, 2, -1}, 2},
        {"sum 8: the first odd value", {C(8, 1)}, {C(2, 1), C(5, 2), C(3, 0)}, {-1, -1, -1, 1}, 1},
        {"sum 8: values 2, 4, 6 are left to chance", {C(8, 1)}, {C(2, 1), C(4, 2), C(6, 0)}, {-1, -1, -1, -1}, -1},
    };
    for (const DiscardCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(2);
        // Player 1 holds three cards and the other hand is empty, which is the count the king rule
        // waits for with two players. Only the cards left in the deck keep that rule at -1 when
        // the hand holds a 10.
        game.next_card = 20;
        for (size_t i = 0; i < c.table.size(); i++)
            game.table[i] = c.table[i];
        put_hand(1, c.hand[0], c.hand[1], c.hand[2]);
        // A later rule's answer is checked even where an earlier one hides it: with two 3s on a
        // sum of 1, the low sum gives slot 1, the odd value slot 0, and the choice must be 1.
        EXPECT_EQ(c.rules[0], king_to_play_last(1));
        EXPECT_EQ(c.rules[1], discard_low_sum(1));
        EXPECT_EQ(c.rules[2], discard_over_fifteen(1));
        EXPECT_EQ(c.rules[3], discard_odd_value(1));
        const int chosen = choose_discard(1);
        if (c.chosen >= 0) {
            EXPECT_EQ(c.chosen, chosen);
        } else {
            // The pick is used as an index next, so a negative one has to end the test here.
            ASSERT_GE(chosen, 0);
            EXPECT_TRUE(is_occupied(game.hands[1][chosen]));
        }
    }
}

struct KingCase {
    const char *name;
    int players;
    int next_card;
    int cards_per_other;  // cards in each other player's hand
    Card hand[HAND_SLOTS];
    int king;
};

TEST(DiscardKingAsLast, OnlyForTheLastPlayOfTheHand)
{
    const KingCase cases[] = {
        {"two players, deck used up, king and one other", 2, 40, 1, {C(5, 1), none(), C(10, 2)}, 2},
        {"the last king of two", 2, 40, 1, {C(10, 1), none(), C(10, 2)}, 2},
        {"four players", 4, 40, 1, {none(), C(10, 3), C(2, 1)}, 1},
        {"cards left in the deck", 2, 34, 1, {C(5, 1), none(), C(10, 2)}, -1},
        {"not the last to play", 2, 40, 2, {C(5, 1), none(), C(10, 2)}, -1},
        {"no king", 3, 40, 1, {C(5, 1), none(), C(9, 2)}, -1},
    };
    for (const KingCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(c.players);
        game.next_card = c.next_card;
        for (int p = 0; p < c.players; p++)
            for (int i = 0; i < c.cards_per_other; i++)
                game.hands[p][i] = C(1 + i, p % 4);
        // The loop above filled this seat too; its cards are replaced here, so only the others
        // keep cards_per_other.
        put_hand(1, c.hand[0], c.hand[1], c.hand[2]);
        // Whatever the table holds, the king goes first.
        game.table[0] = C(1, 3);
        EXPECT_EQ(c.king, king_to_play_last(1));
        // With four players the 2 would make a low sum of 3 on this table, yet slot 1, the king,
        // is expected. Without a king to play the choice falls to other rules, which this test
        // leaves alone.
        if (c.king >= 0) {
            EXPECT_EQ(c.king, choose_discard(1));
        }
    }
}

// On a sum of 8 the 6 makes 14, neither low nor above 15, and its value is even, so no rule
// applies. The pick must pass over empty slots 0 and 1 whatever the seed.
TEST(ChooseDiscard, RandomPickMeetsTheOnlyCard)
{
    clear_position(2);
    game.table[0] = C(8, 1);
    put_hand(1, none(), none(), C(6, 2));
    for (unsigned seed = 1; seed <= 50; seed++) {
        seed_dice(seed);
        EXPECT_EQ(2, choose_discard(1));
    }
}

TEST(ChooseDiscard, EmptyHandGivesNoSlotAndLaysNothing)
{
    clear_position(2);
    game.table[0] = C(8, 1);
    EXPECT_EQ(-1, choose_discard(1));
    // The turn has to stand at player 1 for the last check to show that it passed to player 0.
    game.current_player = 1;
    play_computer_turn(1);
    EXPECT_EQ(1, table_count());
    EXPECT_EQ(NO_SLOT, game.last_laid_slot);
    EXPECT_EQ(0, game.current_player);
}

}  // namespace
