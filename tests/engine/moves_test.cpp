// A computer player's choices carried out by the rules alone: what is played, and what is refused.
#include <gtest/gtest.h>

#include "game/players.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"

// A player that makes whatever choice the test gives it, sound or not.
static bool scripted_steals;
static TableTake scripted_steal;
static MoveChoice scripted_move;

static bool choose_scripted_steal(int, TableTake *take)
{
    *take = scripted_steal;
    return scripted_steals;
}

static void choose_scripted_move(int, MoveChoice *choice) { *choice = scripted_move; }

static const ComputerPlayer scripted_player = {choose_scripted_steal, choose_scripted_move};

// Player 1's whole turn, each display recorded.
static void play_turn_of_player_1(void)
{
    play_recorded(play_computer_turn(1), [] { return play_computer_turn(1); });
}

static TableTake take_of(std::vector<int> slots)
{
    TableTake take{};
    for (int slot : slots)
        take.slots[take.count++] = slot;
    return take;
}

TEST(Moves, TheRulesCarryOutSoundChoicesAndLayOrSkipTheRest)
{
    // Table: 5 of coins, 4 of cups, king of swords, 5 of clubs (laid last); player 1 holds a 6 and a 3.
    struct Case {
        const char *name;
        bool steals;
        std::vector<int> steal, take;
        int hand_slot;
        std::vector<std::string> events;
        int table_left;
    } cases[] = {
        {"a capture", false, {}, {0, 1}, 0, {"event CAPTURE 1"}, 2},
        {"a lay-down", false, {}, {}, 1, {"event LAY 1"}, 5},
        {"a steal, then a capture", true, {2, 3}, {0, 1}, 0, {"event STEAL 1", "event CAPTURE 1"}, 0},
        {"a steal, then a lay-down", true, {2, 3}, {}, 1, {"event STEAL 1", "event LAY 1"}, 3},
        {"a capture short of fifteen is laid", false, {}, {1}, 0, {"event LAY 1"}, 5},
        {"a capture of an empty slot is laid", false, {}, {0, 7}, 0, {"event LAY 1"}, 5},
        {"a capture out of the table is laid", false, {}, {0, 21}, 0, {"event LAY 1"}, 5},
        {"a capture in falling order is laid", false, {}, {1, 0}, 0, {"event LAY 1"}, 5},
        {"a steal without the card laid last is not made", true, {0, 2}, {}, 1, {"event LAY 1"}, 5},
        {"a steal short of fifteen is not made", true, {1, 3}, {}, 1, {"event LAY 1"}, 5},
        {"an empty hand slot plays nothing", false, {}, {}, 2, {}, 4},
        {"no hand slot plays nothing", false, {}, {}, -1, {}, 4},
        {"a hand slot out of the hand plays nothing", false, {}, {}, 3, {}, 4},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        set_table("04 13 29 34");
        set_hand(1, "15 22");
        game.last_laid_slot = 3;
        game.current_player = 1;
        scripted_steals = c.steals;
        scripted_steal = take_of(c.steal);
        scripted_move = MoveChoice{c.hand_slot, take_of(c.take)};
        seat_computer_players(&scripted_player);

        play_turn_of_player_1();
        EXPECT_EQ(recorded_with("event"), c.events) << c.name;
        EXPECT_EQ(table_count(), c.table_left) << c.name;
        EXPECT_EQ(game.current_player, 0) << c.name << ": the turn passes whatever was chosen";
    }
    seat_computer_players(nullptr);
}

TEST(Moves, AChoiceThatNamesOneTableSlotTwiceIsRefused)
{
    // Table: the 5 of coins and the 5 of clubs (laid last); player 1 holds the 5 of cups. Each card
    // counted twice would make fifteen.
    struct Case {
        const char *name;
        bool steals;
        std::vector<int> steal, take;
        std::vector<std::string> events;
    } cases[] = {
        {"a capture of one card twice is laid", false, {}, {0, 0}, {"event LAY 1"}},
        {"a capture of the other card twice is laid", false, {}, {1, 1}, {"event LAY 1"}},
        {"a steal that names the laid card twice is not made", true, {0, 1, 1}, {}, {"event LAY 1"}},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        set_table("04 34");
        set_hand(1, "14");
        game.last_laid_slot = 1;
        game.current_player = 1;
        scripted_steals = c.steals;
        scripted_steal = take_of(c.steal);
        scripted_move = MoveChoice{0, take_of(c.take)};
        seat_computer_players(&scripted_player);

        play_turn_of_player_1();
        EXPECT_EQ(recorded_with("event"), c.events) << c.name;
        EXPECT_EQ(table_count(), 3) << c.name << ": both table cards stay and the hand card joins them";
        EXPECT_EQ(game.sheets[1].cards, 0) << c.name;
    }
    seat_computer_players(nullptr);
}

TEST(Moves, AnEmptySeatWaits)
{
    reset_all_and_record();
    seat_computer_players(nullptr);
    set_table("05 14");
    set_hand(0, "15");
    set_hand(1, "22");
    game.opening_pending = 0;
    game.current_player = 1;
    EXPECT_EQ(play_computer_turn(1).kind, DISPLAY_NONE);
    play_recorded(advance_turns(), advance_turns);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_TRUE(recorded.empty());
}
