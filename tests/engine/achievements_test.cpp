// When the rules report all sevens, all coins and the king kept to play last.
#include <gtest/gtest.h>

#include "game/rules.h"
#include "tests/engine/recorder.h"

// Each test fills score sheets or hands directly, runs one of the two achievement checks, and
// compares the recorded reports with an expected list. Every table row starts from a fresh state
// and recording, so a report from one row cannot satisfy or spoil the next. Seat 0 is the human's;
// the other seats are filled to show what must not count for the human, or how many cards are
// still held.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override { reset_all_and_record(); }
};

TEST_F(Achievements, SevensAndCoinsLookOnlyAtTheHumansOwnSheet)
{
    struct Case {
        int players;
        // Sevens first, then coins. The second row has 3 + 1 sevens over two sheets and the last
        // has 2 + 2 over seats 0 and 2, and neither may report the sevens.
        std::vector<std::pair<int, int>> sevens_coins;  // per sheet
        std::vector<std::string> reports;
    } cases[] = {
        {2, {{4, 10}, {0, 0}}, {report_line(ACH_ALL_SEVENS), report_line(ACH_ALL_COINS)}},
        {2, {{3, 10}, {1, 0}}, {report_line(ACH_ALL_COINS)}},
        {2, {{4, 9}, {0, 1}}, {report_line(ACH_ALL_SEVENS)}},
        {2, {{0, 0}, {4, 10}}, {}},
        {4, {{2, 5}, {0, 0}, {2, 5}, {0, 0}}, {}},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        settings.player_count = c.players;
        for (int p = 0; p < c.players; p++) {
            game.sheets[p].sevens = c.sevens_coins[p].first;
            game.sheets[p].coins = c.sevens_coins[p].second;
        }
        check_sevens_and_coins();
        EXPECT_EQ(recorded, c.reports);
    }
}

TEST_F(Achievements, KingCheckFindsTheHumanPlayingLastWithAKing)
{
    struct Case {
        const char *name;
        // A report needs all 40 cards dealt, two cards in the human's hand with the king in either
        // slot, and one card in each other hand.
        int players, next_card;
        std::vector<const char *> hands;
        bool reported;
    } cases[] = {
        {"two players, king and another card", 2, 40, {"39 05", "12"}, true},
        {"no king", 2, 40, {"38 05", "12"}, false},
        {"deck not used up", 2, 37, {"39 05", "12"}, false},
        {"only the king left", 2, 40, {"39", "12"}, false},
        {"three players", 3, 40, {"05 39", "12", "22"}, true},
        {"four players, one too many cards", 4, 40, {"05 39", "12 13", "22", "32"}, false},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        settings.player_count = c.players;
        game.next_card = c.next_card;
        for (int p = 0; p < c.players; p++)
            set_hand(p, p < int(c.hands.size()) ? c.hands[p] : "");
        check_king_as_last();
        EXPECT_EQ(recorded,
                  c.reported ? std::vector<std::string>{report_line(ACH_KING_AS_LAST)} : std::vector<std::string>{})
            << c.name;
    }
}
