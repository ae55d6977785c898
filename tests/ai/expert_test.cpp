// The Experto player: what it sees, that hidden cards never sway it, that its choices are lawful, and a
// few positions where the right move is plain.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/expert.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tests/ai/match_positions.h"
#include "tests/ai/position_builder.h"
#include "tools/sim/play_loop.h"

namespace {

// Positions from real matches of every player count, Experto at every seat.
const std::vector<MatchPosition> &match_positions()
{
    static const std::vector<MatchPosition> taken = positions_of_matches(LEVEL_EXPERT, &expert_player, nullptr,
                                                                         SEAT0_EXPERT, 500);
    return taken;
}

int table_value(const TableTake &take)
{
    int sum = 0;
    for (int i = 0; i < take.count; i++)
        sum += card_value(game.table[take.slots[i]]);
    return sum;
}

// The take names occupied table slots, each once, in ascending order.
bool lawful_slots(const TableTake &take)
{
    for (int i = 0; i < take.count; i++) {
        const int slot = take.slots[i];
        if (slot < 0 || slot >= TABLE_SLOTS || !is_occupied(game.table[slot]) || (i > 0 && take.slots[i - 1] >= slot))
            return false;
    }
    return true;
}

TEST(Expert, ViewHoldsAsUnseenExactlyTheOtherHandsAndTheDeck)
{
    for (const MatchPosition &position : match_positions()) {
        restore(position);
        PlayerView view;
        build_player_view(position.mover, &view);
        int hidden[DECK_SIZE] = {};
        for (int i = game.next_card; i < DECK_SIZE; i++)
            hidden[card_index(game.deck[i])] = 1;
        for (int p = 0; p < settings.player_count; p++)
            for (const Card &card : game.hands[p])
                if (p != position.mover && is_occupied(card))
                    hidden[card_index(card)] = 1;
        for (int i = 0; i < DECK_SIZE; i++)
            ASSERT_EQ(view.unseen[i], hidden[i]) << "card " << i << " at a move of player " << position.mover;
        int counted = 0;
        for (int p = 0; p < settings.player_count; p++)
            counted += p == position.mover ? 0 : view.hand_counts[p];
        EXPECT_EQ(counted + view.deck_left, std::count(hidden, hidden + DECK_SIZE, 1));
    }
}

TEST(Expert, HiddenCardsNeverChangeTheChoiceAndEveryChoiceIsLawful)
{
    std::mt19937 rng(11);
    int hidden_differences = 0;
    for (const MatchPosition &position : match_positions()) {
        restore(position);
        MoveChoice move;
        TableTake steal;
        expert_player.choose_move(position.mover, &move);
        const bool steals = expert_player.choose_steal(position.mover, &steal);

        ASSERT_GE(move.hand_slot, 0);
        const Card &played = game.hands[position.mover][move.hand_slot];
        ASSERT_TRUE(is_occupied(played));
        ASSERT_TRUE(lawful_slots(move.take));
        if (move.take.count > 0) {
            EXPECT_EQ(table_value(move.take) + card_value(played), 15);
        }
        if (steals) {
            ASSERT_TRUE(lawful_slots(steal));
            EXPECT_EQ(table_value(steal), 15);
            EXPECT_TRUE(std::count(steal.slots, steal.slots + steal.count, game.last_laid_slot) == 1);
        }

        const GameState seen = game;
        shuffle_hidden(position.mover, rng);
        hidden_differences += memcmp(&seen, &game, sizeof game) != 0;
        MoveChoice move_again;
        TableTake steal_again;
        expert_player.choose_move(position.mover, &move_again);
        EXPECT_EQ(expert_player.choose_steal(position.mover, &steal_again), steals);
        EXPECT_EQ(move_again.hand_slot, move.hand_slot);
        EXPECT_TRUE(same_take(move_again.take, move.take));
        if (steals) {
            EXPECT_TRUE(same_take(steal_again, steal));
        }
    }
    EXPECT_GT(hidden_differences, 0) << "the shuffles must have changed some hidden cards";
}

// Thought a slice at a time, in slices of any size, Experto makes the choice it makes at once: the deals,
// the draws and the totals go on from one slice to the next.
TEST(Expert, SlicesChangeWhenTheChoiceIsMadeNeverWhatItIs)
{
    const int slice_sizes[] = {1, 37, THINK_WORK};
    int sliced = 0;
    for (const MatchPosition &position : match_positions()) {
        restore(position);
        for (const bool steal : {false, true}) {
            MoveChoice whole{-1, TableTake{}, MOVE_HAND_CARD};
            const bool found = steal ? expert_player.choose_steal(position.mover, &whole.take)
                                     : (expert_player.choose_move(position.mover, &whole), true);
            for (const int work : slice_sizes) {
                SCOPED_TRACE((steal ? "steal, slices of " : "move, slices of ") + std::to_string(work));
                expert_player.begin_choice(position.mover, steal);
                int slices = 1;
                while (!expert_player.think(work))
                    slices++;
                MoveChoice thought;
                ASSERT_EQ(expert_player.chosen(&thought), found);
                if (!found)
                    continue;
                EXPECT_TRUE(same_take(thought.take, whole.take));
                if (!steal) {
                    EXPECT_EQ(thought.hand_slot, whole.hand_slot);
                }
                sliced += slices > 1;
            }
        }
    }
    EXPECT_GT(sliced, 0) << "some searches must have taken more than one slice";
}

// A fifteen for the steal: which ones are lawful, and that one is always taken when one exists.
TEST(Expert, StealHoldsTheCardLaidLastWhenAnyFifteenDoes)
{
    struct Case {
        const char *name;
        std::initializer_list<TablePlace> table;
        int laid_slot;
        bool steals;
    };
    const Case cases[] = {
        {"one set", {{0, C(5, 1)}, {1, C(10, 2)}, {2, C(3, 3)}}, 1, true},
        {"several sets", {{0, C(5, 1)}, {1, C(10, 2)}, {2, C(5, 0)}, {3, C(2, 3)}, {4, C(3, 2)}}, 1, true},
        {"a fifteen without the laid card", {{0, C(5, 1)}, {1, C(10, 2)}, {2, C(4, 3)}}, 2, false},
        {"the laid card taken since", {{0, C(5, 1)}, {1, C(10, 2)}}, 4, false},
        {"nothing laid yet", {{0, C(5, 1)}, {1, C(10, 2)}}, NO_SLOT, false},
    };
    for (const Case &c : cases) {
        clear_position(2);
        put_table(c.table);
        put_hand(1, C(1, 1), C(2, 1), C(3, 1));
        game.last_laid_slot = c.laid_slot;
        game.next_card = 28;
        TableTake take;
        ASSERT_EQ(expert_player.choose_steal(1, &take), c.steals) << c.name;
        if (!c.steals)
            continue;
        EXPECT_TRUE(lawful_slots(take)) << c.name;
        EXPECT_EQ(table_value(take), 15) << c.name;
        EXPECT_EQ(std::count(take.slots, take.slots + take.count, c.laid_slot), 1) << c.name;
    }
}

// The last round of a two-player hand, where one move is plainly best. Every other card is captured
// already, so Experto knows the other hand; the sheets hold the match points alone.
TEST(Expert, TakesWhatIsPlainlyBest)
{
    struct Case {
        const char *name;
        std::initializer_list<TablePlace> table;
        Card hand[HAND_SLOTS];
        Card other[HAND_SLOTS];    // player 0's hand, to move after Experto
        int points, other_points;  // the match points before the hand, to 21
        int hand_slot;
        std::vector<int> slots;  // the table slots it takes, none for a lay-down
    };
    const Case cases[] = {
        // Two cards take the whole table: a sweep, which is a point of its own.
        {"the sweep",
         {{0, C(3, 1)}, {2, C(5, 2)}, {3, C(1, 3)}},
         {C(4, 3), C(6, 1), C(2, 2)},
         {C(9, 3), C(9, 1), C(4, 0)},
         0,
         0,
         1,
         {0, 2, 3}},
        // The eight takes the seven of coins, a point, where the seven would take two cards and leave it
        // to the other's eight.
        {"the seven of coins",
         {{0, C(7, 0)}, {1, C(2, 1)}, {2, C(6, 2)}},
         {C(8, 1), C(5, 3), C(7, 2)},
         {C(8, 2), C(3, 2), C(10, 3)},
         0,
         0,
         0,
         {0}},
        // Nothing captures; the three leaves nine for the other's six, the eight fourteen for its ace,
        // the four ten, which nothing of the other's sweeps.
        {"no sweep left to the next player",
         {{0, C(6, 1)}},
         {C(3, 2), C(4, 3), C(8, 3)},
         {C(6, 0), C(1, 1), C(10, 3)},
         0,
         0,
         1,
         {}},
        // The same two points from the target: taking the seven of coins wins the match, leaving it
        // lets the other draw level.
        {"the winning points",
         {{0, C(7, 0)}, {1, C(2, 1)}, {2, C(6, 2)}},
         {C(8, 1), C(5, 3), C(7, 2)},
         {C(8, 2), C(3, 2), C(10, 3)},
         19,
         18,
         0,
         {0}},
    };
    for (const Case &c : cases) {
        clear_position(2);
        put_table(c.table);
        put_hand(1, c.hand[0], c.hand[1], c.hand[2]);
        put_hand(0, c.other[0], c.other[1], c.other[2]);
        capture_all_but_held();
        game.sheets[1].points = c.points;
        game.sheets[0].points = c.other_points;
        settings.target_points = 21;
        game.next_card = DECK_SIZE;
        game.current_player = 1;
        MoveChoice choice;
        expert_player.choose_move(1, &choice);
        EXPECT_EQ(choice.hand_slot, c.hand_slot) << c.name;
        EXPECT_EQ(std::vector<int>(choice.take.slots, choice.take.slots + choice.take.count), c.slots) << c.name;
    }
}

// The steal's threat weighs in Experto's choice. Its 8 of coins may take the 7 of clubs, which leaves the
// knight of clubs and the 4 of coins for player 0's 2 of cups, a sweep; or be laid, to be taken later by
// one of its own sevens. Player 0's 2 and ace of coins cannot take the laid 8 with a hand card, but under
// the simple and complete rules player 0 steals it with the 7 of clubs and sweeps all the same: there
// Experto takes, without steals it lays.
TEST(Expert, LaysACardThatOnlyAStealCouldTakeWithoutSteals)
{
    struct Case {
        int rule_set;
        std::vector<int> slots;  // what the 8 takes
    } cases[] = {
        {RULES_SIMPLE, {2}},
        {RULES_COMPLETE, {2}},
        {RULES_NO_STEALS, {}},
    };
    for (const Case &c : cases) {
        clear_position(2);
        settings.rule_set = c.rule_set;
        put_table({{0, C(9, 3)}, {1, C(4, 0)}, {2, C(7, 3)}});
        put_hand(1, C(7, 2), C(8, 0), C(7, 0));
        put_hand(0, C(2, 1), C(1, 0), none());
        // Every card but these eight was captured earlier in the hand: Experto knows player 0's two.
        for (int i = 0; i < DECK_SIZE; i++)
            game.captured[i] = 1;
        for (int card : {38, 3, 36, 26, 7, 6, 11, 0})
            game.captured[card] = 0;
        game.next_card = DECK_SIZE;
        game.current_player = 1;
        game.last_capturer = 1;
        MoveChoice choice;
        expert_player.choose_move(1, &choice);
        EXPECT_EQ(choice.hand_slot, 1) << c.rule_set;
        EXPECT_EQ(std::vector<int>(choice.take.slots, choice.take.slots + choice.take.count), c.slots) << c.rule_set;
    }
}

TEST(Expert, AnEmptyHandPlaysNothing)
{
    clear_position(3);
    put_table({{0, C(5, 1)}});
    MoveChoice choice;
    expert_player.choose_move(2, &choice);
    EXPECT_EQ(choice.hand_slot, -1);
    EXPECT_EQ(choice.take.count, 0);
}

}  // namespace
