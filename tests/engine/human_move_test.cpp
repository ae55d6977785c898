// The human's move: which taps reach which slots in both table layouts, and captures, refusals and lay-downs.
#include <gtest/gtest.h>

#include "game/layout.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"

// Taps are given as screen coordinates to handle_game_tap, and their effect is read back from the
// marks, hands, score sheets, turn and recorded events. A tap on a table card flips its mark. A
// tap on a hand card plays it: with marked table cards it tries a capture, and with none it lays
// the card down. Marks therefore last from one tap to the next, and the tests either rely on that
// or set the marks themselves. The geometry tests cover the two-row and three-row table and the
// hand.
class HumanMove : public ::testing::Test {
protected:
    void SetUp() override { reset_all_and_record(); }
};

// Fills slots 0 to 11, the most the two-row layout holds, so that every neighbour is occupied.
static const char twelve_cards[] = "00 01 02 03 04 05 10 11 12 13 14 15";

// The table slots a tap flips, as a list of slot numbers.
static std::vector<int> flipped_by(int x, int y)
{
    // The marks are copied before the tap because earlier taps may have left some set; only a
    // change counts as a hit.
    int before[TABLE_SLOTS];
    for (int s = 0; s < TABLE_SLOTS; s++)
        before[s] = game.table[s].marked;
    handle_game_tap(x, y);
    std::vector<int> flipped;
    for (int s = 0; s < TABLE_SLOTS; s++)
        if (game.table[s].marked != before[s])
            flipped.push_back(s);
    return flipped;
}

// Each slot answers its rectangle and, where no other slot's rectangle lies, its card drawn two pixels right.
TEST_F(HumanMove, TwoRowTapsHitInclusiveBoundsAndDrawnEdgesAndNothingBetween)
{
    set_table(twelve_cards);
    // Rectangles are 32 pixels wide and 33 apart, so slot 0 covers x 60 to 91. Its drawn card
    // reaches 93, but 93 already belongs to the next slot; only 92 is left to the drawn edge. Slot
    // 11 has no neighbour and answers up to 258.
    struct Case {
        int x, y;
        std::vector<int> slots;
    } cases[] = {
        {60, 70, {0}},  {91, 119, {0}},   {59, 70, {}},     {60, 69, {}},   {92, 70, {0}},  {60, 120, {}},
        {93, 121, {7}}, {256, 170, {11}}, {258, 170, {11}}, {259, 170, {}}, {256, 171, {}}, {225, 70, {5}},
        {60, 170, {6}}, {0, 0, {}},       {160, 200, {}},   {94, 80, {1}},
    };
    // The table is not reset between rows: the first tap marks slot 0, the second unmarks it and
    // the fifth marks it again, and each counts as one flip.
    for (const Case &c : cases)
        EXPECT_EQ(flipped_by(c.x, c.y), c.slots) << "tap at " << c.x << "," << c.y;

    // Every slot's rectangle: all four corners inside, the pixel beyond each side outside.
    for (int slot = 0; slot < 12; slot++) {
        // Slot 7 is column 1 of row 1, giving x 93 to 124 and y 121 to 170. Both ends are inside.
        const int left = 60 + 33 * (slot % 6), right = 91 + 33 * (slot % 6);
        const int top = 70 + 51 * (slot / 6), bottom = 119 + 51 * (slot / 6);
        const SlotRect r = table_slot_tap(slot);
        for (int x : {left, right})
            for (int y : {top, bottom})
                EXPECT_TRUE(in_rect(r, x, y)) << "slot " << slot;
        EXPECT_FALSE(in_rect(r, left - 1, top));
        EXPECT_FALSE(in_rect(r, right + 1, top));
        EXPECT_FALSE(in_rect(r, left, top - 1));
        EXPECT_FALSE(in_rect(r, left, bottom + 1));
    }
}

TEST_F(HumanMove, TappingASlotTwiceSelectsThenDeselectsAndEmptySlotsIgnoreTaps)
{
    set_table("02");
    EXPECT_EQ(flipped_by(70, 80), std::vector<int>{0});
    EXPECT_EQ(game.table[0].marked, 1);
    EXPECT_EQ(flipped_by(70, 80), std::vector<int>{0});
    EXPECT_EQ(game.table[0].marked, 0);
    // x 110 lies in slot 1, which holds no card.
    EXPECT_EQ(flipped_by(110, 80), std::vector<int>{});
    EXPECT_EQ(flipped_by(93, 80), std::vector<int>{0}) << "the card's right edge, the next slot empty";
}

TEST_F(HumanMove, HandTapsHitInclusiveBounds)
{
    struct Case {
        int x, y;
        // The hand rectangles begin at x 123, 156 and 189, each 32 wide. Pixel 155 is in none of
        // them, nor on a drawn card, so it plays nothing.
        int played;  // hand slot laid down, or -1
    } cases[] = {
        {123, 190, 0},
        {154, 239, 0},
        {155, 200, -1},
        {156, 190, 1},
        {122, 200, -1},
        {123, 189, -1},
        {220, 239, 2},
        {187, 239, 1},
        // The cards are drawn 34 pixels apart: their right edges answer too.
        {188, 200, 1},
        {221, 239, 2},
        {222, 190, 2},
        {223, 200, -1},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        // With an empty table nothing can be selected, so a tap that hits a hand card lays it down
        // and passes the turn to player 1.
        set_table("");
        set_hand(0, "00 01 02");
        handle_game_tap(c.x, c.y);
        for (int slot = 0; slot < 3; slot++)
            EXPECT_EQ(is_occupied(game.hands[0][slot]), slot != c.played) << "tap at " << c.x << "," << c.y;
        EXPECT_EQ(game.current_player, c.played >= 0 ? 1 : 0);
    }
}

// Past slot 11 the table is drawn in three rows of seven; every occupied slot must still be reachable.
TEST_F(HumanMove, ThreeRowTapsReachEverySlotWithoutOverlapOrTheHand)
{
    set_table("00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20");
    set_hand(0, "30 31 32");
    // The loop below means nothing in the two-row layout, so the test stops here if the table is
    // not in three rows.
    ASSERT_TRUE(table_in_three_rows());
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        const SlotRect r = table_slot_tap(slot);
        const SlotRect pic = table_slot_picture(slot);
        // The tap area must stay inside the drawn card, or a tap could select a card that is not
        // under it.
        EXPECT_TRUE(r.x >= pic.x && r.y >= pic.y && r.x + r.w <= pic.x + pic.w && r.y + r.h <= pic.y + pic.h);
        EXPECT_EQ(flipped_by(r.x + r.w / 2, r.y + r.h / 2), std::vector<int>{slot});
        // The bottom left corner is the second tap on the same slot, so it takes the mark off
        // again and leaves the table unmarked for the next slot.
        EXPECT_EQ(flipped_by(r.x, r.y + r.h - 1), std::vector<int>{slot});
        for (int other = 0; other < TABLE_SLOTS; other++) {
            const SlotRect o = table_slot_tap(other);
            // Rectangles that only share an edge do not overlap. A slot does overlap itself, hence
            // the comparison with other == slot.
            bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_EQ(overlap, other == slot) << slot << " and " << other;
        }
        for (int h = 0; h < 3; h++) {
            const SlotRect o = hand_slot_tap(h);
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h);
        }
    }
    // No table tap may have reached a hand card: the turn and the three cards are as they were.
    EXPECT_EQ(game.current_player, 0);
    for (int h = 0; h < 3; h++)
        EXPECT_TRUE(is_occupied(game.hands[0][h]));
}

TEST_F(HumanMove, SelectionAndHandCardMakeACaptureOnlyAtFifteen)
{
    // Card values are rank + 1. The first row is 3 + 5 + 7 = 15 and captures; the second is 3 + 5
    // + 6 = 14. In the third the table cards alone make 10 + 5, and the hand's ace brings them to
    // 16.
    struct Case {
        const char *name;
        const char *table;
        std::vector<int> selected;
        const char *hand;
        bool captures;
        int sweeps;
    } cases[] = {
        {"eight and seven", "02 14 23", {0, 1}, "16", true, 0},
        {"eight and six refused", "02 14 23", {0, 1}, "15", false, 0},
        {"fifteen on the table alone is too much", "39 14", {0, 1}, "20", false, 0},
        {"taking the last card is a sweep", "39", {0}, "34", true, 1},
        {"one of five cards", "00 01 02 03 37", {4}, "16", true, 0},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        set_table(c.table);
        set_hand(0, c.hand);
        // A capture lays nothing down, so this value has to survive both outcomes.
        game.last_laid_slot = 3;
        for (int s : c.selected)
            game.table[s].marked = 1;
        const int on_table = table_count();
        handle_game_tap(130, 200);

        SCOPED_TRACE(c.name);
        // The hand card goes to the sheet with the selected ones: two selected cards make three
        // taken. captures_since_deal counts cards in the same way, not moves.
        const int taken = c.captures ? int(c.selected.size()) + 1 : 0;
        EXPECT_EQ(game.sheets[0].cards, taken);
        EXPECT_EQ(game.captures_since_deal, taken);
        EXPECT_EQ(table_count(), on_table - (c.captures ? int(c.selected.size()) : 0));
        EXPECT_EQ(is_occupied(game.hands[0][0]), !c.captures);
        // A refused hand card drops its mark, while the table cards keep theirs so that the human
        // can change the selection.
        if (!c.captures) {
            EXPECT_EQ(game.hands[0][0].marked, 0);
        }
        EXPECT_EQ(game.current_player, c.captures ? 1 : 0);
        EXPECT_EQ(game.last_capturer, 0);
        EXPECT_EQ(game.sheets[0].sweeps, c.sweeps);
        EXPECT_EQ(game.last_laid_slot, 3);
        for (int s : c.selected)
            if (!c.captures) {
                EXPECT_EQ(game.table[s].marked, 1) << "the refused selection stays";
            }
        EXPECT_EQ(recorded_with("event"),
                  c.captures ? std::vector<std::string>{"event CAPTURE 0"} : std::vector<std::string>{});
    }
}

TEST_F(HumanMove, CaptureCreditsTheSeatAndReportsBeforeAndAfterTheHandCard)
{
    // The human holds two sevens and nine coins already; two more sevens and the last coin come in.
    game.sheets[0].sevens = 2;
    game.sheets[0].coins = 9;
    // Seat 2 is a valid earlier capturer among three players, so the change to 0 can be seen.
    game.last_capturer = 2;
    settings.player_count = 3;
    set_table("16 26 11");
    set_hand(0, "37 00");
    // The 2 of cups in slot 2 stays unmarked and on the table, so this capture is no sweep.
    game.table[0].marked = game.table[1].marked = 1;
    handle_game_tap(170, 220);  // hand slot 1, the ace of coins: 7 + 7 + 1

    EXPECT_EQ(game.sheets[0].sevens, 4);
    EXPECT_EQ(game.sheets[0].coins, 10);
    EXPECT_EQ(game.last_capturer, 0);
    // The check runs twice. After the table cards there are 2 + 2 sevens but still nine coins;
    // after the ace the sevens are reported again, now together with the tenth coin.
    EXPECT_EQ(recorded, (std::vector<std::string>{"event CAPTURE 0", report_line(ACH_ALL_SEVENS),
                                                  report_line(ACH_ALL_SEVENS), report_line(ACH_ALL_COINS)}));
}

TEST_F(HumanMove, LayDownGoesToTheLowestEmptySlotClearedOfMarks)
{
    set_table("00 01 02");
    game.table[1].suit = EMPTY_SUIT;  // freed by an earlier capture
    set_hand(0, "35 36");
    // A mark set on the hand card must not travel with it to the table.
    game.hands[0][1].extra_mark = 1;
    handle_game_tap(160, 200);

    EXPECT_TRUE(is_occupied(game.table[1]));
    // Suit and rank put back into the two-digit form that set_table and set_hand read.
    EXPECT_EQ(game.table[1].suit * 10 + game.table[1].rank, 36);
    EXPECT_EQ(game.table[1].marked + game.table[1].extra_mark, 0);
    EXPECT_EQ(game.last_laid_slot, 1);
    EXPECT_FALSE(is_occupied(game.hands[0][1]));
    EXPECT_EQ(game.hands[0][1].marked, 0);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_EQ(game.sheets[0].cards, 0);
}

TEST_F(HumanMove, FullTableRefusesALayDownAndOtherPlayersTurnsTakeNoTaps)
{
    set_table("00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20");
    set_hand(0, "35 36");
    // Hand slot 0 with no table card selected, so this asks for a lay-down, and none of the 21
    // slots is free.
    handle_game_tap(130, 200);
    EXPECT_TRUE(is_occupied(game.hands[0][0]));
    EXPECT_EQ(game.hands[0][0].marked, 0);
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(game.last_laid_slot, NO_SLOT);
    // The lay event is recorded even though the card stays in the hand, so the event alone does
    // not prove that a card was laid.
    EXPECT_EQ(recorded, std::vector<std::string>{"event LAY 0"});

    set_table("00");
    // Out of turn, neither the hand card nor the table card may react.
    game.current_player = 1;
    handle_game_tap(130, 200);
    handle_game_tap(70, 80);
    EXPECT_TRUE(is_occupied(game.hands[0][0]));
    EXPECT_EQ(game.table[0].marked, 0);
}
