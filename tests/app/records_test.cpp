// The records: counted over simulated matches, runs of wins, and bad files refused, moved aside and
// started again.
#include "ai/expert.h"
#include "app/store/records.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/players.h"
#include "game/rules.h"
#include "tools/sim/play_loop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

// Plays 24 matches, six at level 0 and two at level 1 for each of two, three and four players, and
// keeps its own tally of seat 0's wins and points to hold against what count_finished_match
// stored.
TEST(Records, CountedOverSimulatedMatchesOfEverySetting)
{
    reset_records();
    reset_engine_output();
    // A fixed seed deals the same matches on every run, so a failure here can be repeated.
    seed_dice(31);
    // Both tallies are indexed like records.lines: by level, then by players - 2, so a four-player
    // match goes to column 2.
    int wins[MAX_RECORD_LEVELS][RECORD_PLAYER_COUNTS] = {}, matches = 0;
    long points[MAX_RECORD_LEVELS][RECORD_PLAYER_COUNTS] = {};
    for (int level = 0; level <= 1; level++)
        for (int players = 2; players <= 4; players++) {
            reset_game_state();
            settings = MatchSettings{players, 11, RULES_COMPLETE, level};
            seat_computer_players(level_player(level));
            for (int m = 0; m < (level ? 2 : 6); m++) {
                const MatchResult result = play_match(SEAT0_NORMAL);
                ASSERT_GE(result.winner, 0);
                // Takes the score from the global game as play_match left it, so it has to run
                // before the next match starts; the points tally below reads the same state.
                count_finished_match(settings, game);
                wins[level][players - 2] += result.winner == 0;
                points[level][players - 2] += game.sheets[0].points;
                matches++;
            }
        }
    for (int level = 0; level <= 1; level++)
        for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
            const RecordLine &line = records.lines[level][p];
            EXPECT_EQ(line.played, level ? 2 : 6);
            EXPECT_EQ(line.won, wins[level][p]);
            // No match here is abandoned, so whatever was not won must have been lost.
            EXPECT_EQ(line.lost, line.played - wins[level][p]);
            EXPECT_EQ(line.points_made, points[level][p]);
            EXPECT_GE(line.points_conceded, 11 * line.lost) << "each lost match gave a side the target";
            // A run is made of wins, so it can equal their number but not pass it.
            EXPECT_LE(line.best_run, line.won);
        }
    // The seated computer players are global and would otherwise stay for the tests that follow.
    seat_computer_players(nullptr);
}

// Each letter of a case is one match, counted in order. For "WWAW" the current run goes 1, 2, 0, 1
// while the best stays at 2.
TEST(Records, RunsOfWinsEndAtALossOrAnAbandonedMatch)
{
    const struct {
        const char *name;
        const char *results;  // W won, L lost, A abandoned
        int best, current;
    } cases[] = {
        {"none", "", 0, 0},
        {"three wins", "WWW", 3, 3},
        {"a loss ends the run", "WWWL", 3, 0},
        {"a longer run later", "WLWWWW", 4, 4},
        {"an abandoned match ends it", "WWAW", 2, 1},
    };
    const MatchSettings rules{2, 21, RULES_SIMPLE, LEVEL_EXPERT};
    for (const auto &c : cases) {
        reset_records();
        GameState end{};
        for (const char *r = c.results; *r; r++) {
            // Seat 0 wins 21 to 5 or loses 5 to 21. An abandoned match gets the losing score too,
            // but count_abandoned_match is given the settings alone and cannot see it.
            end.sheets[0].points = *r == 'W' ? 21 : 5;
            end.sheets[1].points = *r == 'W' ? 5 : 21;
            end.match_sweeps = 2;
            if (*r == 'A')
                count_abandoned_match(rules);
            else
                count_finished_match(rules, end);
        }
        // Row 1 is the Expert level and column 0 is two players, as set in rules.
        const RecordLine &line = records.lines[1][0];
        EXPECT_EQ(line.best_run, c.best) << c.name;
        EXPECT_EQ(line.current_run, c.current) << c.name;
        // Abandoned matches count as played too: "WWAW" gives 4 played, of which 3 won and 1
        // abandoned.
        EXPECT_EQ(line.played, (int)strlen(c.results)) << c.name;
        EXPECT_EQ(line.won + line.lost + line.abandoned, line.played) << c.name;
        // Each finished match brings two sweeps and an abandoned one none, so "WWWL" gives 8 and
        // "WWAW" gives 6.
        EXPECT_EQ(line.sweeps, 2 * (line.won + line.lost)) << c.name;
        EXPECT_EQ(records.lines[0][0].played, 0) << c.name << ": only the line of the match's settings";
    }
}

// Each level of the table counts on its own line, and a level the table lacks on none of them. The
// file holds the levels up to the last one played, never fewer than the first program's two, and reads
// back whole.
TEST(Records, EachLevelOfTheTableHasItsOwnLines)
{
    const MatchOption &level = match_options[OPTION_LEVEL];
    ASSERT_EQ(record_levels(), level.value_count);
    const size_t level_bytes = RECORD_PLAYER_COUNTS * sizeof(RecordLine);
    // Empty records still encode two levels, which makes this the smallest size and the base for
    // the sizes expected below.
    const size_t two_levels = encode_records(Records{}).size();
    for (int counted = 0; counted < level.value_count; counted++) {
        reset_records();
        // The settings carry the level's value from the table, while the row expected below is its
        // position there. Three players land in column 1.
        count_abandoned_match(MatchSettings{3, 21, RULES_SIMPLE, level.values[counted].value});
        for (int l = 0; l < MAX_RECORD_LEVELS; l++)
            for (int p = 0; p < RECORD_PLAYER_COUNTS; p++)
                EXPECT_EQ(records.lines[l][p].abandoned, l == counted && p == 1)
                    << "level " << l << ", players " << p + 2;
        const std::vector<uint8_t> bytes = encode_records(records);
        // Levels 0 and 1 fit in the base size. Level 2 adds one level's lines, and a level 3 would
        // add two, since the level between is written as well.
        EXPECT_EQ(bytes.size(), two_levels + level_bytes * (counted < 2 ? 0 : counted - 1)) << "level " << counted;
        Records read;
        std::string error;
        ASSERT_TRUE(decode_records(bytes.data(), bytes.size(), &read, &error)) << error;
        EXPECT_EQ(read.lines[counted][1].abandoned, 1) << "level " << counted;
        EXPECT_EQ(encode_records(read), bytes) << "level " << counted;
    }
    reset_records();
    // Below the table, just past its last value, and further out. Comparing whole encodings shows
    // a stray count on any line the file would hold, not just on one expected line.
    for (int32_t outside : {-1, level.values[level.value_count - 1].value + 1, 7}) {
        count_abandoned_match(MatchSettings{3, 21, RULES_SIMPLE, outside});
        EXPECT_EQ(encode_records(records), encode_records(Records{})) << "level " << outside << " is no level's";
    }
    reset_records();
}

TEST(Records, ABadFileIsMovedAsideAndTheCountingStartsAgain)
{
    char name[] = "/tmp/tolvanda-records-XXXXXX";
    // mkdtemp writes the final name into the array it is given, so name must be writable and not a
    // string literal.
    const std::string dir = mkdtemp(name);
    reset_records();
    records_path = dir + "/tolvanda.rec";
    // The counts have to agree or the load would refuse them: 3 won, 1 lost and 1 abandoned make 5
    // played, and the best run of 2 is within the 3 wins.
    records.lines[1][2] = RecordLine{5, 3, 1, 1, 90, 70, 4, 2, 1};
    ASSERT_TRUE(save_records());
    const std::vector<uint8_t> good = encode_records(records);
    // Emptied first, so that the 90 points checked below can come from nowhere but the file.
    records = Records{};
    load_records();
    EXPECT_EQ(records.lines[1][2].points_made, 90) << "a sound file is read back";

    // Each copy breaks one rule on an otherwise sound set: 3 won of 2 played, then a best run of 2
    // with a single win although 1 won and 2 lost do add up to 3. Both go through encode_records,
    // so the fault lies in the counts and not in the bytes around them.
    Records disagreeing = records, run_past_wins = records;
    disagreeing.lines[0][1] = RecordLine{2, 3, 0, 0, 0, 0, 0, 0, 0};
    run_past_wins.lines[0][1] = RecordLine{3, 1, 2, 0, 0, 0, 0, 2, 0};
    std::vector<uint8_t> flipped = good, other_version = good;
    flipped[40] ^= 4;
    // The checksum is not redone after this change, yet the fault expected is the version, so that
    // has to be reported ahead of any checksum mismatch.
    other_version[17] = 3;
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *fault;
    } cases[] = {
        {"empty", {}, "not a records file"},
        {"a saved match", std::vector<uint8_t>({'T', 'O', 'L', 'V', 'A', 'N', 'D', 'A', ' ', 'P'}),
         "not a records file"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), "truncated"},
        {"a byte too many",
         [&] {
             auto b = good;
             b.push_back(1);
             return b;
         }(),
         "damaged (too long)"},
        {"one bit changed", flipped, "damaged (checksum)"},
        {"another version", other_version, "version 3, this game reads 1"},
        {"more won than played", encode_records(disagreeing), "counts that disagree"},
        {"a best run longer than the wins", encode_records(run_past_wins), "counts that disagree"},
    };
    for (const auto &c : cases) {
        // The last case's moved file would otherwise satisfy the check for a .bad file even if
        // this load moved nothing.
        std::remove((records_path + ".bad").c_str());
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before load_records opens it.
        std::ofstream(records_path, std::ios::binary)
            .write(reinterpret_cast<const char *>(c.bytes.data()), c.bytes.size());
        testing::internal::CaptureStderr();
        load_records();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "tolvanda: " + records_path + " refused: " + c.fault +
                                                              "; moved aside to " + records_path +
                                                              ".bad, the counting starts again\n")
            << c.name;
        // The sound file left 5 played in this line, and the two cases with disagreeing counts
        // carry the same 5. Zero shows that neither the counts in memory nor those of a refused
        // file are kept.
        EXPECT_EQ(records.lines[1][2].played, 0) << c.name;
        struct stat info;
        // Moved and not copied: the old path must be free for the next save.
        EXPECT_NE(stat(records_path.c_str(), &info), 0) << c.name;
        EXPECT_EQ(stat((records_path + ".bad").c_str(), &info), 0) << c.name;
    }
    reset_records();
    std::system(("rm -rf '" + dir + "'").c_str());
}

// The format is on players' cards: a file the game wrote before reads back and is written again byte for byte.
TEST(Records, TheBytesOnPlayersCardsStayTheSame)
{
    // The path is relative, so the test has to run from the project's root. If the file cannot be
    // opened, the vector stays empty and decoding refuses it, which fails the test.
    std::ifstream file("tests/fuzz/seeds/records_fuzz/some_matches.rec", std::ios::binary);
    const std::vector<uint8_t> written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Records read;
    std::string error;
    ASSERT_TRUE(decode_records(written.data(), written.size(), &read, &error)) << error;
    // A round trip of fresh records would still pass if the encoder and decoder changed together;
    // bytes stored beforehand catch that.
    EXPECT_EQ(encode_records(read), written);
}

}  // namespace
