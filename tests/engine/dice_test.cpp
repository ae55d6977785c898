// The dice draw what the desktop's C library's rand() draws, whatever library the game is linked with,
// and a restored count of draws goes on with the draw that was due.
#include "game/dice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// Draws taken from rand() after srand(seed) with Debian's C library on x86-64.
static const struct {
    uint32_t seed;
    int first[3];
    int thousandth;
} rand_draws[] = {
    {0u, {1804289383, 846930886, 1681692777}, 1143565421},  // 0 counts as 1
    {1u, {1804289383, 846930886, 1681692777}, 1143565421},
    {2147483647u, {1065668062, 2142264300, 1066566375}, 1698607095},
    {2147483648u, {1336741213, 1210407648, 1447044896}, 193932953},  // enters as a negative number
    {3000000000u, {2058147116, 854483408, 922419988}, 973692164},
    {4294967295u, {254925627, 1205188300, 366127624}, 1892540048},
};

TEST(Dice, DrawWhatTheDesktopLibraryDraws)
{
    for (const auto &row : rand_draws) {
        seed_dice(row.seed);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(roll_dice(), row.first[i]) << "seed " << row.seed << ", draw " << i + 1;
        for (int i = 3; i < 999; i++)
            roll_dice();
        EXPECT_EQ(roll_dice(), row.thousandth) << "seed " << row.seed;
        EXPECT_EQ(dice.draws, 1000u);
    }
}

#if defined(__GLIBC__) && defined(__x86_64__)
TEST(Dice, FollowRandForManyDraws)
{
    for (const uint32_t seed : {7u, 123456789u, 4000000000u}) {
        seed_dice(seed);
        srand(seed);
        for (int i = 0; i < 100000; i++)
            ASSERT_EQ(roll_dice(), rand()) << "seed " << seed << ", draw " << i + 1;
    }
}
#endif

TEST(Dice, RestoredCountGoesOnWithTheDrawDue)
{
    seed_dice(3000000000u);
    for (int i = 0; i < 57; i++)
        roll_dice();
    const Dice taken = dice;
    const int due = roll_dice();
    seed_dice(99);
    roll_dice();
    restore_dice(taken);
    EXPECT_EQ(dice.draws, 57u);
    EXPECT_EQ(roll_dice(), due);
}

// A resumed match's dice skip its draws rather than drawing them again: the draws after the skip are
// the ones drawing would give, at every place in the ring and for a long match's count.
TEST(Dice, RestoredCountsOfEveryKindGoOnWithTheDrawsDue)
{
    for (const uint32_t seed : {1u, 2147483648u}) {
        for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 30ull, 31ull, 32ull, 61ull, 62ull, 1000ull, 123457ull}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << draws << " draws");
            seed_dice(seed);
            for (uint64_t i = 0; i < draws; i++)
                roll_dice();
            int due[40];
            for (int &draw : due)
                draw = roll_dice();
            seed_dice(99);
            roll_dice();
            restore_dice(Dice{seed, draws});
            EXPECT_EQ(dice.draws, draws);
            for (int i = 0; i < 40; i++)
                ASSERT_EQ(roll_dice(), due[i]) << "draw " << i << " after the restore";
        }
    }
}

// The shuffle's block of draws: the same draws, counted the same, across the ring's wrap, and the draw
// after the block is the one due.
TEST(Dice, BlockDrawsAreSingleDraws)
{
    const struct {
        int before, count;
    } blocks[] = {{0, 1}, {0, 31}, {5, 27}, {29, 3}, {3, 200}};
    for (const auto &block : blocks) {
        SCOPED_TRACE(testing::Message() << block.before << " draws, then a block of " << block.count);
        seed_dice(2147483648u);
        for (int i = 0; i < block.before; i++)
            roll_dice();
        std::vector<uint32_t> drawn(block.count);
        roll_dice_into(drawn.data(), block.count);
        const uint64_t counted = dice.draws;
        const int next = roll_dice();
        seed_dice(2147483648u);
        for (int i = 0; i < block.before; i++)
            roll_dice();
        for (int i = 0; i < block.count; i++)
            ASSERT_EQ(drawn[i], (uint32_t)roll_dice()) << "draw " << i;
        EXPECT_EQ(counted, dice.draws);
        EXPECT_EQ(next, roll_dice());
    }
}
