// The fast steal and capture searches against the literal enumeration, on many random positions.
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "game/dice.h"
#include "tests/ai/literal_ai.h"
#include "tests/ai/random_position.h"

namespace {

// Everything a search leaves in the working storage that its caller may read.
struct SearchOutcome {
    bool found;
    int32_t selection[TABLE_SLOTS];
    int list_count;
    Card list[TABLE_SLOTS];
    int count;
    int best;
    CaptureCandidate table[MAX_CANDIDATES];
};

SearchOutcome take_outcome(bool found)
{
    SearchOutcome out;
    std::memset(&out, 0, sizeof out);
    out.found = found;
    std::memcpy(out.selection, selection, sizeof selection);
    out.list_count = table_list_count;
    std::memcpy(out.list, table_list, sizeof(Card) * table_list_count);
    out.count = candidate_count;
    out.best = best_candidate;
    std::memcpy(out.table, candidates, sizeof candidates);
    return out;
}

std::string describe_table(void)
{
    std::ostringstream text;
    text << "players " << settings.player_count << ", laid " << game.last_laid_slot << ", table:";
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]))
            text << " [" << slot << "] " << game.table[slot].suit << "/" << game.table[slot].rank;
    return text.str();
}

std::string describe_candidate(const CaptureCandidate &c, int n)
{
    std::ostringstream text;
    text << "valid " << c.valid << " slot " << c.hand_slot << " score " << c.score << " 7c " << c.takes_seven_of_coins
         << " sel ";
    for (int k = 0; k < n; k++)
        text << c.selection[k];
    return text.str();
}

void expect_same_steal(const SearchOutcome &fast, const SearchOutcome &slow)
{
    ASSERT_EQ(fast.found, slow.found);
    if (fast.found) {
        EXPECT_EQ(0, std::memcmp(fast.selection, slow.selection, sizeof fast.selection));
    }
}

void expect_same_capture(const SearchOutcome &fast, const SearchOutcome &slow)
{
    ASSERT_EQ(fast.found, slow.found);
    ASSERT_EQ(fast.count, slow.count);
    ASSERT_EQ(fast.best, slow.best);
    for (int i = 0; i < MAX_CANDIDATES; i++) {
        ASSERT_EQ(describe_candidate(fast.table[i], slow.list_count),
                  describe_candidate(slow.table[i], slow.list_count))
            << "candidate " << i;
    }
    if (fast.found) {
        EXPECT_EQ(0, std::memcmp(fast.selection, slow.selection, sizeof fast.selection));
    }
}

// One position: both steal searches, both capture searches and both discard choices.
void compare_on_position(int mover)
{
    SCOPED_TRACE(describe_table());
    const GameState before = game;

    const SearchOutcome fast_steal = take_outcome(find_steal());
    const SearchOutcome slow_steal = take_outcome(literal::find_steal());
    expect_same_steal(fast_steal, slow_steal);

    const SearchOutcome fast_capture = take_outcome(find_best_capture(mover));
    const SearchOutcome slow_capture = take_outcome(literal::find_best_capture(mover));
    expect_same_capture(fast_capture, slow_capture);

    seed_dice(7);
    const int fast_discard = choose_discard(mover);
    seed_dice(7);
    const int slow_discard = literal::choose_discard(mover);
    EXPECT_EQ(fast_discard, slow_discard);

    // The searches only read the game.
    EXPECT_EQ(0, std::memcmp(&before, &game, sizeof game));
}

TEST(FastSearchAgainstLiteral, TenThousandRandomPositions)
{
    std::mt19937 rng(20240611);
    for (int i = 0; i < 10000 && !HasFailure(); i++) {
        // Mostly the everyday handful of cards; every 500th position a crowded table of 13 to 21.
        PositionShape shape{static_cast<int>(rng() % 13), rng() % 3 == 0};
        if (i % 500 == 0)
            shape = PositionShape{13 + (i / 500) % 9, (i / 500) % 2 == 0};
        SCOPED_TRACE("position " + std::to_string(i));
        compare_on_position(random_position(rng, shape));
    }
}

// The crowded tables that overflow the candidate table: all twenty cards of value 1 to 5, with or
// without the seven of coins last, against hand cards of every value the table lacks.
TEST(FastSearchAgainstLiteral, CrowdedLowTables)
{
    for (int with_seven = 0; with_seven < 2; with_seven++)
        for (int rank : {5, 6, 9}) {
            reset_game_state();
            reset_ai_state();
            settings.player_count = 2;
            int slot = 0;
            for (int r = 0; r < 5; r++)
                for (int suit = 0; suit < 4; suit++)
                    game.table[slot++] = Card{suit, r, 0, 0};
            game.table[20] = with_seven ? Card{COINS, SEVEN_RANK, 0, 0} : Card{EMPTY_SUIT, 0, 0, 0};
            game.hands[1][0] = Card{1, rank, 0, 0};
            game.hands[1][1] = Card{EMPTY_SUIT, 0, 0, 0};
            game.hands[1][2] = Card{3, rank == KING_RANK ? 8 : KING_RANK, 0, 0};
            game.last_laid_slot = 19;
            SCOPED_TRACE("hand rank " + std::to_string(rank) + (with_seven ? " with 7 of coins" : ""));
            compare_on_position(1);
        }
}

}  // namespace
