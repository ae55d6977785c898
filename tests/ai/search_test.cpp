// The steal search, the category weights and the choice between captures, on hand-made positions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "tests/ai/position_builder.h"

namespace {

// The table slots of the combination left in selection.
std::vector<int> selected_slots(void)
{
    std::vector<int> slots;
    // selection is indexed by occupied slot, not by slot number. The && evaluates entry++ only for
    // an occupied slot, so gaps use up no entry: with cards in slots 2, 7 and 11, entries 0, 1 and
    // 2 stand for those slots.
    int entry = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]) && selection[entry++])
            slots.push_back(slot);
    return slots;
}

struct StealCase {
    const char *name;
    std::vector<TablePlace> table;
    // May be NO_SLOT, or a slot with no card in it any more; neither allows a steal.
    int last_laid_slot;
    std::vector<int> stolen;  // empty: no steal
};

// Combinations are tried like a binary counter in which entry 0 is the lowest bit. With 1, 10, 9
// and the laid 5 in entries 0 to 3, both 10+5 (bits 1 and 3, count 10) and 1+9+5 (bits 0, 2 and 3,
// count 13) make fifteen, so 10+5 comes first.
TEST(FindSteal, TakesTheFirstFifteenHoldingTheCardLaidLast)
{
    const StealCase cases[] = {
        {"nothing laid since the deal", {{0, C(10, 1)}, {1, C(5, 2)}}, NO_SLOT, {}},
        {"a 5 laid on a king and a 3 takes the 5 and the king", {{0, C(10, 1)}, {1, C(3, 2)}, {2, C(5, 3)}}, 2, {0, 2}},
        {"a fifteen without the laid card stays", {{0, C(10, 1)}, {1, C(5, 2)}, {2, C(3, 3)}}, 2, {}},
        {"the laid card was taken already", {{0, C(10, 1)}, {1, C(5, 2)}}, 2, {}},
        {"an empty table", {}, 4, {}},
        {"counter order: the higher entry decides, not the first one",
         {{0, C(1, 1)}, {1, C(10, 1)}, {2, C(9, 1)}, {3, C(5, 2)}},
         3,
         {1, 3}},
        {"gaps in the table are closed up",
         {{2, C(4, 1)}, {7, C(6, 2)}, {11, C(5, 3)}, {15, C(10, 0)}},
         11,
         {2, 7, 11}},
        {"the laid card alone cannot be fifteen", {{0, C(10, 1)}}, 0, {}},
        {"a steal of many cards",
         {{0, C(1, 1)}, {1, C(2, 1)}, {2, C(3, 1)}, {3, C(4, 1)}, {20, C(5, 1)}},
         20,
         {0, 1, 2, 3, 20}},
    };
    for (const StealCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(2);
        // put_table takes an initializer_list, which a vector does not convert to, so the cards
        // are placed one by one.
        for (const TablePlace &place : c.table)
            game.table[place.slot] = place.card;
        game.last_laid_slot = c.last_laid_slot;
        EXPECT_EQ(!c.stolen.empty(), find_steal());
        // The combination is compared only when a steal is expected; otherwise the contents of
        // selection are left unchecked.
        if (!c.stolen.empty()) {
            EXPECT_EQ(c.stolen, selected_slots());
        }
    }
}

// Rows may list fewer than MAX_PLAYERS counts; aggregate initialization sets the rest to zero.
struct SheetCounts {
    int cards[MAX_PLAYERS], coins[MAX_PLAYERS], sevens[MAX_PLAYERS];
};

struct WeightCase {
    const char *name;
    int players;
    SheetCounts sheets;
    int score;  // of the 8 of cups taking the seven of coins: 25 + 25 per open cards, +100 coins, +250 sevens
};

// With everything open the capture is worth 2 x 25 + 100 + 250 = 400, so a score shows which
// category lost its weight: 350 for cards, 300 for coins, 150 for sevens. In these rows a category
// is closed where one side holds more than half of it: 21 of 40 cards, 6 of 10 coins or 3 of 4
// sevens.
TEST(FindBestCapture, CardWeightsFollowTheOpenCategories)
{
    // With four players, 0 and 2 count together against 1 and 3. Coins 4, 0, 3, 0 are therefore
    // closed at 7 to 0, though no single player has more than 4.
    const WeightCase cases[] = {
        {"start of a hand: all open", 2, {{0, 0}, {0, 0}, {0, 0}}, 400},
        {"two players, coins 6 to 2: closed", 2, {{8, 2}, {6, 2}, {0, 0}}, 300},
        {"two players, coins 5 to 5: open", 2, {{5, 5}, {5, 5}, {0, 0}}, 400},
        {"two players, cards 20 to 0: open", 2, {{20, 0}, {0, 0}, {0, 0}}, 400},
        {"two players, cards 21 to 15: closed", 2, {{21, 15}, {0, 0}, {0, 0}}, 350},
        {"two players, sevens 2 to 0: open", 2, {{2, 0}, {0, 0}, {2, 0}}, 400},
        {"two players, sevens 3 to 0: closed", 2, {{3, 0}, {0, 0}, {3, 0}}, 150},
        {"three players, a shared lead counts as the runner-up", 3, {{4, 4, 0}, {4, 4, 0}, {0, 0, 0}}, 400},
        {"three players, coins 6, 3, 0: closed", 3, {{6, 3, 0}, {6, 3, 0}, {0, 0, 0}}, 300},
        {"three players, coins 5, 3, 0: open", 3, {{5, 3, 0}, {5, 3, 0}, {0, 0, 0}}, 400},
        {"four players, coins 3, 1, 2, 0: teams 5 and 1, open", 4, {{3, 1, 2, 0}, {3, 1, 2, 0}, {0, 0, 0, 0}}, 400},
        {"four players, coins 4, 0, 3, 0: teams 7 and 0, closed", 4, {{4, 0, 3, 0}, {4, 0, 3, 0}, {0, 0, 0, 0}}, 300},
        {"four players, cards by team 21 to 0: closed", 4, {{11, 0, 10, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 350},
        {"every category closed", 2, {{25, 0}, {7, 0}, {3, 0}}, 0},
    };
    for (const WeightCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(c.players);
        for (int p = 0; p < MAX_PLAYERS; p++) {
            game.sheets[p].cards = c.sheets.cards[p];
            game.sheets[p].coins = c.sheets.coins[p];
            game.sheets[p].sevens = c.sheets.sevens[p];
        }
        put_table({{5, C(7, COINS)}});
        put_hand(1, C(8, 1), none(), none());
        // Must stop the test on failure: best_candidate is -1 when nothing is found and would
        // index before the array.
        ASSERT_TRUE(find_best_capture(1));
        EXPECT_EQ(c.score, candidates[best_candidate].score);
        // The flag does not depend on the weights: it stays 1 even in the row where the score
        // drops to 0.
        EXPECT_EQ(1, candidates[best_candidate].takes_seven_of_coins);
    }
}

struct ChoiceCase {
    const char *name;
    std::vector<TablePlace> table;
    Card hand[HAND_SLOTS];
    // Closes all three categories, so every capture scores 0 and the order of the search settles
    // the choice.
    bool all_closed;
    int hand_slot;           // -1: no capture
    std::vector<int> taken;  // table slots
    int score;
    int takes_seven_of_coins;
};

// Captures are ranked by the seven of coins flag, then by score, and a tie keeps the one found
// earlier, going through the hand slots and then the counter order. In the flag's row, 1+2+3+1
// with the 8 scores 5 x 25 + 3 x 100 = 425, yet the seven of coins wins with 400.
TEST(FindBestCapture, ChoosesTheFirstBestCapture)
{
    const ChoiceCase cases[] = {
        {"no combination makes fifteen",
         {{0, C(10, 1)}, {1, C(9, 2)}},
         {C(10, 2), none(), C(9, 3)},
         false,
         -1,
         {},
         0,
         0},
        {"an empty hand captures nothing", {{0, C(5, 1)}}, {none(), none(), none()}, false, -1, {}, 0, 0},
        {"the seven of coins beats a higher score",
         {{0, C(1, 0)}, {1, C(2, 0)}, {2, C(3, 0)}, {3, C(1, 2)}, {4, C(7, 0)}},
         {C(8, 1), none(), none()},
         false,
         0,
         {4},
         400,
         1},
        {"more cards and coins score higher",
         {{0, C(6, 1)}, {1, C(2, 0)}, {2, C(4, 0)}},
         {C(9, 2), none(), none()},
         false,
         0,
         {1, 2},
         275,
         0},
        {"the seven of coins in the hand flags every capture",
         {{0, C(8, 1)}, {1, C(3, 2)}, {2, C(5, 3)}},
         {C(7, 0), none(), none()},
         false,
         0,
         {1, 2},
         425,
         1},
        {"equal captures: the lower hand slot", {{0, C(10, 3)}}, {C(5, 1), C(5, 2), none()}, false, 0, {0}, 50, 0},
        {"equal captures of one card: the first in counter order",
         {{0, C(2, 1)}, {1, C(10, 1)}, {2, C(8, 1)}},
         {none(), C(5, 2), none()},
         true,
         1,
         {1},
         0,
         0},
        {"all closed: the first capture found, not the biggest",
         {{0, C(3, 1)}, {3, C(7, 2)}, {6, C(10, 3)}, {9, C(1, 1)}, {12, C(4, 2)}},
         {C(5, 3), C(4, 3), none()},
         true,
         0,
         {0, 3},
         0,
         0},
        {"a later hand card with a strictly better capture wins",
         {{0, C(10, 1)}, {1, C(1, 2)}, {2, C(4, 3)}},
         {C(5, 1), C(10, 3), none()},
         false,
         1,
         {1, 2},
         75,
         0},
    };
    for (const ChoiceCase &c : cases) {
        SCOPED_TRACE(c.name);
        clear_position(2);
        if (c.all_closed) {
            // The same totals as the last row of the weight test, held by player 0 while player 1
            // moves: a closed category counts for nothing whoever leads it.
            game.sheets[0] = ScoreSheet{25, 7, 3, 0, 0, 0};
        }
        for (const TablePlace &place : c.table)
            game.table[place.slot] = place.card;
        put_hand(1, c.hand[0], c.hand[1], c.hand[2]);
        const bool found = find_best_capture(1);
        // Ends the test on a mismatch, so the lines below never read a candidate that was not
        // found.
        ASSERT_EQ(c.hand_slot >= 0, found);
        if (!found) {
            EXPECT_EQ(-1, best_candidate);
            continue;
        }
        const CaptureCandidate &chosen = candidates[best_candidate];
        EXPECT_EQ(c.hand_slot, chosen.hand_slot);
        EXPECT_EQ(c.taken, selected_slots());
        EXPECT_EQ(c.score, chosen.score);
        EXPECT_EQ(c.takes_seven_of_coins, chosen.takes_seven_of_coins);
        // selection has to end up holding the winner's combination, not the last one tried, and
        // has to match over its whole length, including entries past the cards on the table.
        for (int k = 0; k < TABLE_SLOTS; k++)
            EXPECT_EQ(selection[k], chosen.selection[k]) << "entry " << k;
    }
}

// Twenty cards of value 1 to 5 make far more than a hundred sevens; the seven of coins in the last
// slot joins none of the first hundred, yet the capture with it is the one played.
TEST(FindBestCapture, BestAfterTheHundredthIsPlayedFromTheLastRecord)
{
    clear_position(2);
    int slot = 0;
    for (int value = 1; value <= 5; value++)
        for (int suit = 0; suit < 4; suit++)
            game.table[slot++] = C(value, suit);
    // Entry 20 is the highest bit of the counter, so each combination of the twenty low cards is
    // tried before the first one that holds this card.
    game.table[20] = C(7, COINS);
    put_hand(1, C(8, 1), none(), none());

    ASSERT_TRUE(find_best_capture(1));
    // The count stops at the limit although the search goes on; a better capture found later
    // overwrites the last record.
    EXPECT_EQ(MAX_CANDIDATES, candidate_count);
    EXPECT_EQ(MAX_CANDIDATES - 1, best_candidate);
    // The records before the last must still be ordinary captures, which shows that the late find
    // replaced only the final one.
    for (int i = 0; i < MAX_CANDIDATES - 1; i++)
        EXPECT_EQ(0, candidates[i].takes_seven_of_coins) << "candidate " << i;
    EXPECT_EQ(1, candidates[best_candidate].takes_seven_of_coins);
    EXPECT_EQ(std::vector<int>{20}, selected_slots());
    EXPECT_EQ(400, candidates[best_candidate].score);
}

}  // namespace
