// The end of a hand: points under both rule sets and with teams, the leftovers, and the winner decision.
#include <gtest/gtest.h>

#include "game/rules.h"
#include "tests/engine/recorder.h"

// Runs the end-of-hand rules on sheets and tables written by hand, without playing a card. Each
// test sets the game's global state, calls one rule, then reads back the sheets and the recorder's
// lines. The fixture resets both before each test, and the tests that go through several cases
// reset again, because sheets, settings and recorded lines would otherwise carry over. The last
// test drives the whole end of a hand through its displays, up to a new deal or a won match.
class Scoring : public ::testing::Test {
protected:
    void SetUp() override { reset_all_and_record(); }
};

// A hand's counts of one sheet.
struct Counts {
    // The order matches the first five fields of ScoreSheet, which is filled by position, so
    // moving a field here would silently put counts in the wrong place.
    int cards, coins, sevens, velo, sweeps;
};

// With four players, 0 and 2 play against 1 and 3, and a side's points land on player 0 or 1.
// Cards and sweeps add up over the side, but coins and sevens go to the highest single sheet:
// coins 4 3 0 3 score for player 0, though the sides hold 4 and 6, and 4 0 4 2 score for nobody,
// because two sheets tie at the top.
TEST_F(Scoring, HandPointsUnderBothRuleSets)
{
    // Rules 0 is simple and 1 complete. Most cards, coins and sevens, the velo and each sweep give
    // a point, and a tie gives none. Complete raises cards to 2 when no opponent has more than 9,
    // so 31 to 9 gives 2+1+1+1 = 5 and 30 to 10 gives 4. It also adds a point for holding all ten
    // coins and another for all four sevens, hence 8 instead of 6.
    struct Case {
        const char *name;
        int players, rules;
        std::vector<Counts> sheets;
        std::vector<int> points;
    } cases[] = {
        {"even cards, coins and sevens: only the velo", 2, 1, {{20, 5, 2, 1, 0}, {20, 5, 2, 0, 0}}, {1, 0}},
        {"31 to 9 simple", 2, 0, {{31, 6, 3, 1, 0}, {9, 4, 1, 0, 0}}, {4, 0}},
        {"31 to 9 complete: cards worth 2", 2, 1, {{31, 6, 3, 1, 0}, {9, 4, 1, 0, 0}}, {5, 0}},
        {"30 to 10 complete: cards worth 1", 2, 1, {{30, 6, 3, 1, 0}, {10, 4, 1, 0, 0}}, {4, 0}},
        {"all coins and sevens simple", 2, 0, {{25, 10, 4, 1, 2}, {15, 0, 0, 0, 1}}, {6, 1}},
        {"all coins and sevens complete", 2, 1, {{25, 10, 4, 1, 2}, {15, 0, 0, 0, 1}}, {8, 1}},
        {"three players 22 9 9 complete", 3, 1, {{22, 4, 2, 0, 0}, {9, 3, 1, 1, 0}, {9, 3, 1, 0, 0}}, {4, 1, 0}},
        {"three players 22 10 8 complete", 3, 1, {{22, 4, 2, 0, 0}, {10, 3, 1, 1, 0}, {8, 3, 1, 0, 0}}, {3, 1, 0}},
        {"three players shared sevens", 3, 0, {{14, 2, 2, 0, 0}, {13, 6, 2, 1, 1}, {13, 2, 0, 0, 0}}, {1, 3, 0}},
        {"teams: coins 4 3 0 3 go to player 0's side",
         4,
         0,
         {{10, 4, 1, 0, 0}, {10, 3, 1, 0, 0}, {10, 0, 1, 0, 0}, {10, 3, 1, 1, 0}},
         {1, 1, 0, 0}},
        {"teams: coins 4 0 4 2 shared",
         4,
         0,
         {{10, 4, 1, 0, 0}, {10, 0, 1, 0, 0}, {10, 4, 1, 0, 0}, {10, 2, 1, 1, 0}},
         {0, 1, 0, 0}},
        {"teams: cards by team totals, sweeps of all four",
         4,
         1,
         {{10, 1, 0, 0, 1}, {10, 3, 3, 0, 2}, {11, 2, 0, 0, 3}, {9, 4, 1, 1, 4}},
         {5, 9, 0, 0}},
        {"teams: complete cards worth 2 against 9",
         4,
         1,
         {{15, 3, 2, 1, 0}, {5, 2, 1, 0, 0}, {16, 3, 1, 0, 0}, {4, 2, 0, 0, 0}},
         {4, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        settings.player_count = c.players;
        settings.rule_set = c.rules;
        for (int p = 0; p < c.players; p++) {
            const Counts &k = c.sheets[p];
            game.sheets[p] = ScoreSheet{k.cards, k.coins, k.sevens, k.velo, k.sweeps, 0};
        }
        score_hand();
        // Comparing whole vectors also checks the zeros, so a point written to a partner's sheet
        // fails the case.
        std::vector<int> points;
        for (int p = 0; p < c.players; p++)
            points.push_back(game.sheets[p].points);
        EXPECT_EQ(points, c.points) << c.name;
    }
}

TEST_F(Scoring, FiveSweepsInAMatchAreReportedAtEveryLaterHandEnd)
{
    // The total counts, not the hand: 4+0 stays silent, 4+1 reaches five, 5+0 reports again with
    // no new sweep, and 3+3 shows that passing five is enough.
    const struct {
        int before, sweeps;
        bool reported;
    } hands[] = {{0, 4, false}, {4, 0, false}, {4, 1, true}, {5, 0, true}, {3, 3, true}};
    for (const auto &h : hands) {
        reset_all_and_record();
        game.match_sweeps = h.before;
        game.sheets[0].sweeps = h.sweeps;
        // Five sweeps by another player must neither enter the match total nor set off the report.
        game.sheets[1].sweeps = 5;
        score_hand();
        EXPECT_EQ(game.match_sweeps, h.before + h.sweeps);
        EXPECT_EQ(recorded_with(report_line(ACH_FIVE_SWEEPS)).size(), h.reported ? 1u : 0u)
            << h.before << "+" << h.sweeps;
    }
}

TEST_F(Scoring, LeftoversGoToTheLastCapturersOwnSheetAndRunTheChecks)
{
    settings.player_count = 4;
    game.last_capturer = 2;
    // Ranks count from 0, so 06 and 16 are sevens and 06 is the seven of coins.
    set_table("06 16 00");
    take_leftovers();
    EXPECT_EQ(game.sheets[2].cards, 3);
    EXPECT_EQ(game.sheets[2].sevens, 2);
    EXPECT_EQ(game.sheets[2].seven_of_coins, 1);
    // Player 0 is player 2's partner, and still gets none of the cards.
    EXPECT_EQ(game.sheets[0].cards, 0);
    EXPECT_EQ(table_count(), 0);
    EXPECT_TRUE(recorded.empty());

    reset_all_and_record();
    // Three sevens and the one left on the table make four. The last capturer is not set here, so
    // this relies on the reset leaving player 0 in that place.
    game.sheets[0].sevens = 3;
    set_table("26");
    take_leftovers();
    // Taking the leftovers counts as a capture.
    EXPECT_EQ(game.captures_since_deal, 1);
    EXPECT_EQ(recorded, std::vector<std::string>{report_line(ACH_ALL_SEVENS)});
}

TEST_F(Scoring, WinnerIsTheOnlyHighestAtOrAboveTheTarget)
{
    // A tie matters only at the top: 12 12 13 has a winner, 13 9 13 has none. Reports come only
    // when player 0 wins, and the crushing one needs every opponent at 5 or less, whatever the
    // target.
    struct Case {
        int players, target;
        std::vector<int> points;
        int winner;  // -1: the match goes on
        const char *line;
        std::vector<std::string> reports;
        int level = 0;  // the computer players' Level
    } cases[] = {
        {2, 11, {11, 11}, -1, "", {}},
        {2, 11, {12, 11}, 0, "Has ganado la partida.", {report_line(ACH_WIN_ONE)}},
        {2, 11, {11, 5}, 0, "Has ganado la partida.", {report_line(ACH_WIN_ONE), report_line(ACH_CRUSHING)}},
        {2, 11, {11, 6}, 0, "Has ganado la partida.", {report_line(ACH_WIN_ONE)}},
        {2, 31, {0, 31}, 1, "Ha ganado el jugador 2.", {}},
        {2, 31, {30, 12}, -1, "", {}},
        {3, 11, {13, 9, 13}, -1, "", {}},
        {3, 11, {9, 13, 9}, 1, "Ha ganado el jugador 2.", {}},
        {3, 11, {12, 12, 13}, 2, "Ha ganado el jugador 3.", {}},
        {3, 11, {5, 10, 9}, -1, "", {}},
        {3, 21, {21, 5, 6}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TWO)}},
        {3, 21, {21, 5, 5}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TWO), report_line(ACH_CRUSHING)}},
        {4, 21, {21, 20, 0, 0}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TEAM)}},
        {4, 21, {22, 5, 0, 0}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TEAM), report_line(ACH_CRUSHING)}},
        {4, 21, {3, 21, 0, 0}, 1, "Ha ganado el jugador 2.", {}},
        {2, 11, {12, 11}, 0, "Has ganado la partida.", {report_line(ACH_WIN_ONE), report_line(ACH_MASTER)}, 1},
        {2,
         11,
         {11, 5},
         0,
         "Has ganado la partida.",
         {report_line(ACH_WIN_ONE), report_line(ACH_CRUSHING), report_line(ACH_MASTER)},
         1},
        {2, 31, {0, 31}, 1, "Ha ganado el jugador 2.", {}, 1},
        {3, 21, {21, 5, 6}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TWO), report_line(ACH_MASTER)}, 1},
        {3, 11, {9, 13, 9}, 1, "Ha ganado el jugador 2.", {}, 1},
        {4, 21, {21, 20, 0, 0}, 0, "Has ganado la partida.", {report_line(ACH_WIN_TEAM), report_line(ACH_MASTER)}, 1},
        {4, 21, {3, 21, 0, 0}, 1, "Ha ganado el jugador 2.", {}, 1},
        // Maestro's own, and not Experto's
        {2, 11, {12, 11}, 0, "Has ganado la partida.", {report_line(ACH_WIN_ONE), report_line(ACH_GRAND_MASTER)}, 2},
        {3,
         21,
         {21, 5, 5},
         0,
         "Has ganado la partida.",
         {report_line(ACH_WIN_TWO), report_line(ACH_CRUSHING), report_line(ACH_GRAND_MASTER)},
         2},
        {4,
         21,
         {21, 20, 0, 0},
         0,
         "Has ganado la partida.",
         {report_line(ACH_WIN_TEAM), report_line(ACH_GRAND_MASTER)},
         2},
        {2, 31, {0, 31}, 1, "Ha ganado el jugador 2.", {}, 2},
    };
    for (const Case &c : cases) {
        reset_all_and_record();
        settings.player_count = c.players;
        settings.target_points = c.target;
        settings.level = c.level;
        for (int p = 0; p < c.players; p++)
            game.sheets[p].points = c.points[p];
        // The last player ends the hand, so the turn has to wrap round to player 0.
        game.current_player = c.players - 1;
        // With no leftovers and all counts at zero, scoring adds nothing and the row's points are
        // the ones judged.
        set_table("");
        play_recorded(finish_hand(), finish_hand);

        SCOPED_TRACE(testing::Message() << c.players << " players at " << testing::PrintToString(c.points) << ", level "
                                        << c.level);
        std::vector<std::string> expected = {"event SCORE -1", "display NEW_HAND 150"};
        if (c.winner < 0) {
            expected.push_back("event HAND " + std::to_string(c.players - 1));
            EXPECT_EQ(game.current_player, 0);
            // Three cards each and four on the table are dealt: 13 for three players.
            EXPECT_EQ(game.next_card, 3 * c.players + 4);
        } else {
            // The order matters: reports come before the winner's display, and the match is over
            // only once that display has been shown.
            expected.push_back("event WIN " + std::to_string(c.winner));
            expected.insert(expected.end(), c.reports.begin(), c.reports.end());
            expected.push_back("display WINNER 150 " + std::to_string(c.winner));
            expected.push_back("match_over");
        }
        EXPECT_EQ(recorded, expected);
    }
}
