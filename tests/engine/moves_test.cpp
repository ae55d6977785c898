// A computer player's choices carried out by the rules alone: what is played, and what is refused.
#include <gtest/gtest.h>

#include <cstring>

#include "game/players.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"

// A player that makes whatever choice the test gives it, sound or not.
static bool scripted_steals;
static TableTake scripted_steal;
static MoveChoice scripted_move;

// Writes the take even when the answer is no; the returned bool alone says whether a steal is
// wanted.
static bool choose_scripted_steal(int, TableTake *take)
{
    *take = scripted_steal;
    return scripted_steals;
}

static void choose_scripted_move(int, MoveChoice *choice)
{
    *choice = scripted_move;
}

// Only the two choosers are filled in; the other three entries are null, since these tests script
// nothing but the steal and the move.
static const ComputerPlayer scripted_player = {choose_scripted_steal, choose_scripted_move, nullptr, nullptr, nullptr};

// Keeps the slots in the given order, repeats included, and checks nothing, so a test can hand the
// rules a falling, doubled or out-of-range take. The list must fit in slots, as its length is not
// checked either.
static TableTake take_of(std::vector<int> slots)
{
    TableTake take{};
    for (int slot : slots)
        take.slots[take.count++] = slot;
    return take;
}

// Player 1's whole turn, to move after its card in table slot laid_slot, as the scripted player chooses:
// a steal of steal when steals, then hand_slot taking take; each display recorded.
static void play_turn_of_player_1(int laid_slot, bool steals, const std::vector<int> &steal, int hand_slot,
                                  const std::vector<int> &take)
{
    // A steal must include this slot, so it decides which steals are sound: with slot 3, {2, 3} is
    // made and {0, 2} is refused, though both add up to 15.
    game.last_laid_slot = laid_slot;
    game.current_player = 1;
    // The choosers read these globals when they are called, so the script must be complete before
    // play_computer_turn runs.
    scripted_steals = steals;
    scripted_steal = take_of(steal);
    scripted_move = MoveChoice{hand_slot, take_of(take), MOVE_HAND_CARD};
    seat_computer_players(&scripted_player);
    // The first call starts the turn and the lambda asks for what follows, so a steal and the card
    // played after it can each be recorded.
    play_recorded(play_computer_turn(1), [] { return play_computer_turn(1); });
}

TEST(Moves, TheRulesCarryOutSoundChoicesAndLayOrSkipTheRest)
{
    // Table: 5 of coins, 4 of cups, king of swords, 5 of clubs (laid last); player 1 holds a 6 and a 3.
    struct Case {
        const char *name;
        bool steals;
        // A steal must make 15 from table cards alone, a take together with the hand card: steal
        // {2, 3} is 10 + 5, take {0, 1} with the 6 is 5 + 4 + 6, while take {1} with the 6 reaches
        // only 10.
        std::vector<int> steal, take;
        // Slot 0 holds the 6 and slot 1 the 3; slot 2 belongs to the hand but is empty, and -1 and
        // 3 lie outside it.
        int hand_slot;
        // A refused capture shows as LAY, because its hand card is laid instead; a refused steal
        // leaves no event and the turn goes on to the hand card.
        std::vector<std::string> events;
        // Counted from the four cards set out: a steal of two and then a lay-down leave 4 - 2 + 1
        // = 3.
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
        // A card code is the suit, then the rank counted from zero: 04 is the 5 of coins, 13 the 4
        // of cups, and 29 the king of swords, which counts 10.
        set_table("04 13 29 34");
        set_hand(1, "15 22");
        play_turn_of_player_1(3, c.steals, c.steal, c.hand_slot, c.take);
        EXPECT_EQ(recorded_with("event"), c.events) << c.name;
        EXPECT_EQ(table_count(), c.table_left) << c.name;
        EXPECT_EQ(game.current_player, 0) << c.name << ": the turn passes whatever was chosen";
    }
    // The seated player is shared by the whole program, so the scripted one is taken out before
    // another test runs.
    seat_computer_players(nullptr);
}

TEST(Moves, AChoiceThatNamesOneTableSlotTwiceIsRefused)
{
    // Table: the 5 of coins and the 5 of clubs (laid last); player 1 holds the 5 of cups. Each card
    // counted twice would make fifteen.
    struct Case {
        const char *name;
        bool steals;
        // The steal {0, 1, 1} makes 5 + 5 + 5 and includes the laid slot 1, so the repeated slot
        // is all that is wrong with it.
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
        play_turn_of_player_1(1, c.steals, c.steal, 0, c.take);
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
    // Unlike an unsound choice, which still passes the turn, an empty seat keeps it, both when
    // asked directly and through advance_turns.
    EXPECT_EQ(play_computer_turn(1).kind, DISPLAY_NONE);
    play_recorded(advance_turns(), advance_turns);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_TRUE(recorded.empty());
}

TEST(Moves, PlayMoveIsTheOneChangeForEveryKindAndARefusalChangesNothing)
{
    // Table: 5 of coins, 4 of cups, king of swords, 5 of clubs (laid last); player 1 holds a 6 of cups
    // and a 3 of swords.
    struct Case {
        const char *name;
        MoveChoice move;
        std::vector<int> take;
        bool played;
        // A capture gains its hand card too, 2 + 1 = 3 cards, a steal just its two. A steal leaves
        // last_capturer alone, and a lay-down moves last_laid to slot 4, the first free one. Rows
        // that are refused do not use these numbers.
        int table_left, cards, last_capturer, last_laid;
    } cases[] = {
        {"a capture", {0, {}, MOVE_HAND_CARD}, {0, 1}, true, 2, 3, 1, 3},
        {"a lay-down", {1, {}, MOVE_HAND_CARD}, {}, true, 5, 0, 0, 4},
        {"a steal", {-1, {}, MOVE_STEAL}, {2, 3}, true, 2, 2, 0, 3},
        {"a capture short of fifteen", {0, {}, MOVE_HAND_CARD}, {1}, false, 0, 0, 0, 0},
        {"a capture from an empty hand slot", {2, {}, MOVE_HAND_CARD}, {0, 1}, false, 0, 0, 0, 0},
        {"a lay-down from no hand slot", {-1, {}, MOVE_HAND_CARD}, {}, false, 0, 0, 0, 0},
        {"a steal without the card laid last", {-1, {}, MOVE_STEAL}, {0, 2}, false, 0, 0, 0, 0},
        {"an opening sweep of a table past fifteen", {-1, {}, MOVE_OPENING}, {0, 1, 2, 3}, false, 0, 0, 0, 0},
        {"a kind of move the rules do not know", {0, {}, 7}, {0, 1}, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        set_table("04 13 29 34");
        set_hand(1, "15 22");
        game.last_laid_slot = 3;
        MoveChoice move = c.move;
        move.take = take_of(c.take);
        // Taken after all the set-up, so any difference found later comes from play_move.
        const GameState before = game;

        // An unsound capture is simply refused here; laying its card instead is something
        // play_computer_turn adds.
        EXPECT_EQ(play_move(1, move), c.played) << c.name;
        EXPECT_TRUE(recorded.empty()) << c.name << ": the move's event is sent as it is shown, not here";
        if (!c.played) {
            EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0) << c.name;
            continue;
        }
        EXPECT_EQ(table_count(), c.table_left) << c.name;
        EXPECT_EQ(game.sheets[1].cards, c.cards) << c.name;
        EXPECT_EQ(game.last_capturer, c.last_capturer) << c.name;
        EXPECT_EQ(game.last_laid_slot, c.last_laid) << c.name;
        EXPECT_EQ(game.current_player, 0) << c.name << ": passing the turn is the sequencer's";
    }
}

TEST(Moves, TheOpeningSweepAndAFullTableGoThroughPlayMoveToo)
{
    reset_all_and_record();
    set_table("09 00 11 21");  // 10 + 1 + 2 + 2
    // The opening sweep uses no hand card, hence slot -1; the four table cards make 15 by
    // themselves.
    MoveChoice sweep{-1, take_of({0, 1, 2, 3}), MOVE_OPENING};
    ASSERT_TRUE(play_move(0, sweep));
    EXPECT_EQ(game.sheets[0].cards, 4);
    EXPECT_EQ(game.sheets[0].sweeps, 1);
    // The achievement is reported by play_move itself, so it is the one line recorded, with no
    // event beside it.
    EXPECT_EQ(recorded, std::vector<std::string>{report_line(ACH_OPENING_SWEEP)});
    EXPECT_FALSE(play_move(0, sweep)) << "the cards are gone";

    // Twenty-one table cards: a lay-down has nowhere to go and changes nothing.
    reset_all_and_record();
    // The same card in every slot will do, since a lay-down depends only on finding a free one.
    for (Card &card : game.table)
        card = card_of("39");
    set_hand(0, "05");
    const GameState before = game;
    EXPECT_FALSE(play_move(0, MoveChoice{0, TableTake{}, MOVE_HAND_CARD}));
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0);
}
