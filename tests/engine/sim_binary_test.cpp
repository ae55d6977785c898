// The tolvanda-sim program itself: refused arguments, and a seeded log that is repeatable and well formed.
#include "game/achievement_ids.h"
#include "game/state.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct SimRun {
    int status;
    std::string out;
};

// Runs the simulator with args, capturing stdout (and stderr when with_stderr).
static SimRun run_sim(const std::string &args, bool with_stderr = false)
{
    std::string command = std::string(SIM_BINARY) + " " + args + (with_stderr ? " 2>&1" : " 2>/dev/null");
    FILE *pipe = popen(command.c_str(), "r");
    SimRun run{-1, ""};
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, got);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

static std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SimBinary, BadArgumentsExitTwoSayingWhatWasWrongAndTheUsageLine)
{
    const struct {
        const char *args;
        const char *problem;
    } bad[] = {
        {"--players 5", "--players takes 2, 3 or 4, not '5'"},
        {"--players", "--players needs a value: 2, 3 or 4"},
        {"--target 12", "--target takes 11, 21 or 31, not '12'"},
        {"--rules 3", "--rules takes 0, 1 or 2, not '3'"},
        {"--rules", "--rules needs a value: 0, 1 or 2"},
        {"--players 5.0", "--players takes 2, 3 or 4, not '5.0'"},
        {"--matches 0", "--matches takes a whole number from 1 up, not '0'"},
        {"--matches -3", "--matches takes a whole number from 1 up, not '-3'"},
        {"--seed x", "--seed takes a whole number from 0 to 4294967295, not 'x'"},
        {"--seed 12x", "--seed takes a whole number from 0 to 4294967295, not '12x'"},
        {"--seat0 greedy", "--seat0 takes capture, lay, normal, expert or maestro, not 'greedy'"},
        {"--bogus", "unknown option '--bogus'"},
        {"--players 2 extra", "unknown option 'extra'"},
        {"--target ''", "--target takes 11, 21 or 31, not ''"},
        {"--level", "--level needs a value: normal, expert or maestro"},
        {"--level hard", "--level takes normal, expert or maestro, not 'hard'"},
        {"--level 1", "--level takes normal, expert or maestro, not '1'"},
        {"--level Maestro", "--level takes normal, expert or maestro, not 'Maestro'"},
        {"--seat0 Expert", "--seat0 takes capture, lay, normal, expert or maestro, not 'Expert'"},
        {"--seat0", "--seat0 needs a value: capture, lay, normal, expert or maestro"},
        {"--interrupt-every 0", "--interrupt-every takes a whole number from 1 up, not '0'"},
        {"--interrupt-every", "--interrupt-every needs a value: a whole number from 1 up"},
        {"--interrupt-every x", "--interrupt-every takes a whole number from 1 up, not 'x'"},
    };
    for (const auto &c : bad) {
        SimRun run = run_sim(c.args, true);
        EXPECT_EQ(run.status, 2) << c.args;
        std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 2u) << c.args;
        EXPECT_EQ(lines[0], std::string("tolvanda-sim: ") + c.problem) << c.args;
        EXPECT_EQ(lines[1].rfind("usage: tolvanda-sim [--seed N]", 0), 0u) << c.args;
    }
    EXPECT_EQ(lines_of(run_sim("--bogus", true).out)[1],
              "usage: tolvanda-sim [--seed N] [--players 2|3|4] [--target 11|21|31] [--rules 0|1|2] [--matches M] "
              "[--seat0 capture|lay|normal|expert|maestro] [--level normal|expert|maestro] [--log] [--check] "
              "[--interrupt-every N]");
}

// Every value of the table's options is taken, a number written any way it reads too, and plays.
TEST(SimBinary, EveryValueOfTheOptionsIsTaken)
{
    for (const char *args : {"--rules 2 --players 03 --target 011", "--rules 0 --players 4 --target 21 --level expert",
                             "--rules 1 --players 2 --target 31 --level normal",
                             "--rules 2 --players 3 --target 11 --level maestro --seat0 maestro"}) {
        SimRun run = run_sim(std::string("--seed 3 --check ") + args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.out.rfind("matches 1\n", 0), 0u) << args << ": " << run.out;
    }
}

// --help and --version answer on standard output with status 0, wherever they stand among the options,
// and the help gives each option of the usage line a line of its own.
TEST(SimBinary, HelpAndVersionAnswerOnStandardOutput)
{
    const char *help_args[] = {"--help", "--players 3 --help", "--bogus --help"};
    for (const char *args : help_args) {
        SimRun run = run_sim(args);
        EXPECT_EQ(run.status, 0) << args;
        std::vector<std::string> lines = lines_of(run.out);
        ASSERT_FALSE(lines.empty()) << args;
        const std::string &usage = lines[0];
        EXPECT_EQ(usage.rfind("usage: tolvanda-sim [--seed N]", 0), 0u) << args;
        std::vector<std::string> options = {"--help", "--version"};
        for (size_t at = usage.find("[--"); at != std::string::npos; at = usage.find("[--", at + 1))
            options.push_back(usage.substr(at + 1, usage.find_first_of(" ]", at) - at - 1));
        for (const std::string &option : options) {
            int described = 0;
            for (const std::string &line : lines)
                described += line.rfind("  " + option + " ", 0) == 0;
            EXPECT_EQ(described, 1) << args << ": " << option;
        }
    }
    const char *version_args[] = {"--version", "--seed 3 --version"};
    for (const char *args : version_args) {
        SimRun run = run_sim(args);
        EXPECT_EQ(run.status, 0) << args;
        std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 1u) << args;
        EXPECT_EQ(lines[0], std::string("tolvanda-sim ") + TOLVANDA_VERSION) << args;
    }
}

TEST(SimBinary, SummaryCountsTheMatchesPlayed)
{
    SimRun run = run_sim("--seed 9 --players 3 --target 11 --matches 4");
    ASSERT_EQ(run.status, 0);
    long matches = -1, wins[3] = {-1, -1, -1}, stuck = -1, hands = -1, moves = -1;
    double seconds = -1;
    ASSERT_EQ(sscanf(run.out.c_str(), "matches %ld\nwins %ld %ld %ld\nstuck %ld\nhands %ld\nmoves %ld\nelapsed %lf s\n",
                     &matches, &wins[0], &wins[1], &wins[2], &stuck, &hands, &moves, &seconds),
              8)
        << run.out;
    EXPECT_EQ(matches, 4);
    EXPECT_EQ(wins[0] + wins[1] + wins[2] + stuck, 4);
    EXPECT_GE(hands, 4);
    EXPECT_GT(moves, hands * 30);
    EXPECT_GE(seconds, 0);
}

// Interrupting asks for a count of its own, so that a run that never dropped its match shows.
TEST(SimBinary, InterruptionsAreCountedInTheSummary)
{
    SimRun run = run_sim("--seed 9 --players 2 --target 11 --interrupt-every 10");
    ASSERT_EQ(run.status, 0);
    long moves = 0, interruptions = 0;
    const size_t at_moves = run.out.find("\nmoves "), at_interruptions = run.out.find("\ninterruptions ");
    ASSERT_NE(at_moves, std::string::npos) << run.out;
    ASSERT_NE(at_interruptions, std::string::npos) << run.out;
    moves = std::stol(run.out.substr(at_moves + 7));
    interruptions = std::stol(run.out.substr(at_interruptions + 15));
    EXPECT_GE(interruptions, moves / 10 - 10) << run.out;
    EXPECT_LE(interruptions, moves / 10) << run.out;
    EXPECT_EQ(run_sim("--seed 9 --players 2 --target 11").out.find("interruptions"), std::string::npos);
}

static std::vector<std::string> split(const std::string &text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    if (!text.empty() && text.back() == by)
        parts.push_back("");
    return parts;
}

static bool is_number(const std::string &text, int low, int high)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("-0123456789") != std::string::npos)
        return false;
    int v = std::stoi(text);
    return std::to_string(v) == text && v >= low && v <= high;
}

static bool is_card(const std::string &text)
{
    return text.size() == 2 && text[0] >= '0' && text[0] <= '3' && text[1] >= '0' && text[1] <= '9';
}

// A comma list of low to high cards, or "-" for none.
static bool is_list(const std::string &text, int low, int high)
{
    if (text == "-")
        return low == 0;
    std::vector<std::string> cards = split(text, ',');
    for (const std::string &card : cards)
        if (!is_card(card))
            return false;
    return int(cards.size()) >= low && int(cards.size()) <= high;
}

// "key=value" with the value passing check.
template <typename Check> static bool field(const std::string &token, const std::string &key, Check check)
{
    return token.rfind(key + "=", 0) == 0 && check(token.substr(key.size() + 1));
}

// Whether line is one of the log's events, for a match of players players; seat 0 steals only when a
// computer player plays it.
static bool well_formed(const std::string &line, int players, bool seat0_steals = false)
{
    const std::vector<std::string> t = split(line, ' ');
    const std::string kind = t.empty() ? "" : t[0];
    auto player = [&](const std::string &v) { return is_number(v, 0, players - 1); };
    auto list = [](int low, int high) { return [=](const std::string &v) { return is_list(v, low, high); }; };
    auto sheets = [&](const std::string &v) {
        std::vector<std::string> counts = split(v, ',');
        for (const std::string &count : counts)
            if (!is_number(count, 0, 99))
                return false;
        return int(counts.size()) == players;
    };
    auto hands = [&](const std::string &v) {
        std::vector<std::string> each = split(v, '|');
        for (const std::string &hand : each)
            if (!is_list(hand, 3, 3))
                return false;
        return int(each.size()) == players;
    };
    if (kind == "MATCH")
        return t.size() == 3 && is_number(t[1], 1, 999) && field(t[2], "first", player);
    if (kind == "HAND")
        return t.size() == 4 && field(t[1], "from", player) && field(t[2], "table", list(4, 4)) &&
               field(t[3], "hands", hands);
    if (kind == "OPENING")
        return t.size() == 3 && field(t[1], "dealer", player) && field(t[2], "cards", list(1, 4));
    if (kind == "STEAL")
        return t.size() == 3 && is_number(t[1], seat0_steals ? 0 : 1, players - 1) && field(t[2], "cards", list(1, 21));
    if (kind == "CAPTURE")
        return t.size() == 4 && player(t[1]) && field(t[2], "card", is_card) && field(t[3], "cards", list(1, 21));
    if (kind == "LAY")
        return t.size() == 4 && player(t[1]) && field(t[2], "card", is_card) &&
               field(t[3], "slot", [](const std::string &v) { return is_number(v, -1, 20); });
    if (kind == "ROUND")
        return t.size() == 2 && field(t[1], "next", [&](const std::string &v) {
                   return is_number(v, 3 * players + 4, 40) && (std::stoi(v) - 4) % (3 * players) == 0;
               });
    if (kind == "REPORT")
        return t.size() == 2 && is_number(t[1], 1, ACHIEVEMENT_COUNT);
    if (kind == "SCORE")
        return t.size() == 7 && field(t[1], "points", sheets) && field(t[2], "cards", sheets) &&
               field(t[3], "coins", sheets) && field(t[4], "sevens", sheets) && field(t[5], "velo", sheets) &&
               field(t[6], "sweeps", sheets);
    if (kind == "WIN")
        return t.size() == 2 && player(t[1]);
    return line == "STUCK";
}

// The grammar of every log line, and the order the events must keep within a match.
TEST(SimBinary, SeededLogIsRepeatableAndWellFormed)
{
    const std::string args = "--seed 4242 --players 3 --target 11 --rules 1 --matches 3 --seat0 lay --log";
    SimRun first = run_sim(args);
    SimRun second = run_sim(args);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);

    int matches = 0, ends = 0, steals = 0;
    std::string previous;
    for (const std::string &line : lines_of(first.out)) {
        EXPECT_TRUE(well_formed(line, 3)) << line;
        if (line.rfind("MATCH", 0) == 0) {
            EXPECT_EQ(line.substr(0, 8), "MATCH " + std::to_string(++matches) + " ");
        }
        if (previous.rfind("MATCH", 0) == 0) {
            EXPECT_EQ(line.rfind("HAND from=" + previous.substr(14), 0), 0u) << "the first hand deals from the first";
        }
        if (line.rfind("WIN", 0) == 0) {
            EXPECT_EQ(previous.rfind("SCORE", 0), 0u) << "a win follows the hand's score";
        }
        ends += line.rfind("WIN", 0) == 0 || line == "STUCK";
        steals += line.rfind("STEAL", 0) == 0;
        previous = line;
    }
    EXPECT_EQ(matches, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_GT(steals, 0) << "a seat that never captures leaves steals";
    EXPECT_NE(first.out, run_sim("--seed 4243 --players 3 --target 11 --rules 1 --matches 3 --seat0 lay --log").out);
}

// FNV-1a over 64 bits: a fixed digest of a whole log, so that any change to a single byte shows.
static uint64_t fnv1a(const std::string &text)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Whole seeded logs, every byte of them, across the player counts, targets, rule sets, seat-0
// policies and levels: the digests were taken from the game as it plays, so any change in how a move
// is carried out, credited, reported or logged, or in what Experto chooses, shows here.
static const struct PinnedLog {
    unsigned seed;
    int players, target, rules, matches;
    const char *seat0;
    uint64_t digest;
    const char *level = nullptr;  // the other seats' level when not Normal
} pinned_logs[] = {
    {1u, 2, 11, 0, 2, "capture", 0xba9e40bbee69db66ull},
    {77u, 2, 11, 0, 3, "lay", 0xf50dc5b42c07d9e0ull},
    {4242u, 2, 11, 1, 4, "capture", 0x7039b1d9c22f4601ull},
    {3000000000u, 2, 11, 1, 2, "lay", 0x380a9e7cfa94089aull},
    {123456789u, 2, 21, 0, 3, "capture", 0x3a8c185fc744666full},
    {4294967295u, 2, 21, 0, 4, "lay", 0x147ab12d21af310cull},
    {1u, 2, 21, 1, 2, "capture", 0x16043382891fb582ull},
    {77u, 2, 21, 1, 3, "lay", 0x0eee49b83bf05368ull},
    {4242u, 2, 31, 0, 4, "capture", 0x727499fbea4e06e0ull},
    {3000000000u, 2, 31, 0, 2, "lay", 0x24b7eb5f4dba9062ull},
    {123456789u, 2, 31, 1, 3, "capture", 0x8450a2be6c9289d9ull},
    {4294967295u, 2, 31, 1, 4, "lay", 0x2012f9f5bffa2781ull},
    {1u, 3, 11, 0, 2, "capture", 0x04ef8a96f22f2e59ull},
    {77u, 3, 11, 0, 3, "lay", 0xd1e109fadebe0325ull},
    {4242u, 3, 11, 1, 4, "capture", 0xf8dd91fd308f89b8ull},
    {3000000000u, 3, 11, 1, 2, "lay", 0x214e7b1927eba610ull},
    {123456789u, 3, 21, 0, 3, "capture", 0x9c9782646e9c7c86ull},
    {4294967295u, 3, 21, 0, 4, "lay", 0x12bac7632af03c51ull},
    {1u, 3, 21, 1, 2, "capture", 0xb4ecdd8eddb71884ull},
    {77u, 3, 21, 1, 3, "lay", 0x6d15a8899ef01b28ull},
    {4242u, 3, 31, 0, 4, "capture", 0xe7ac6b231e5f413cull},
    {3000000000u, 3, 31, 0, 2, "lay", 0x6debd1b9e3013d0aull},
    {123456789u, 3, 31, 1, 3, "capture", 0xbf4ff5414407ddbcull},
    {4294967295u, 3, 31, 1, 4, "lay", 0x6828423780f4ccf0ull},
    {1u, 4, 11, 0, 2, "capture", 0xf4c777feb42e8454ull},
    {77u, 4, 11, 0, 3, "lay", 0x50924efbe1a63250ull},
    {4242u, 4, 11, 1, 4, "capture", 0xb963e8f629734a37ull},
    {3000000000u, 4, 11, 1, 2, "lay", 0xa623436e9f690ac0ull},
    {123456789u, 4, 21, 0, 3, "capture", 0xf4b6156f985a7165ull},
    {4294967295u, 4, 21, 0, 4, "lay", 0x0ba228ade5f8a44cull},
    {1u, 4, 21, 1, 2, "capture", 0xc6504caa5438a67full},
    {77u, 4, 21, 1, 3, "lay", 0xa111ea3d18973bd5ull},
    {4242u, 4, 31, 0, 4, "capture", 0xd40975d4e21e62fdull},
    {3000000000u, 4, 31, 0, 2, "lay", 0x37c41146af15ed97ull},
    {123456789u, 4, 31, 1, 3, "capture", 0xbec223d278f0b2b9ull},
    {4294967295u, 4, 31, 1, 4, "lay", 0x1e9d842683c149f2ull},
    // Experto at the other seats, at seat 0 against Normal, and at every seat.
    {11u, 2, 11, 0, 2, "normal", 0x32f12d440d649af5ull, "expert"},
    {12u, 2, 21, 1, 2, "expert", 0x8bd208fcf6a54741ull},
    {13u, 2, 11, 0, 2, "expert", 0xfdfcf6403ae28416ull, "expert"},
    {14u, 3, 11, 1, 2, "normal", 0x6386fca344335ba6ull, "expert"},
    {15u, 3, 11, 0, 2, "expert", 0xfa873ab7bbeb73dfull},
    {16u, 3, 11, 1, 2, "expert", 0xda98104b0f8de342ull, "expert"},
    {17u, 4, 21, 0, 2, "normal", 0x1060f2cdb71a654dull, "expert"},
    {18u, 4, 11, 1, 2, "expert", 0xbf66fc272681308cull},
    {19u, 4, 11, 0, 2, "expert", 0x5b565e7a4bf18a29ull, "expert"},
    // Without steals: seat 0 lays, leaving the fifteens that the other rule sets let a computer player
    // steal; with Normal at the other seats, and with Experto there and at seat 0.
    {5u, 2, 21, 2, 3, "lay", 0xf087eb2288e42ea2ull},
    {6u, 3, 31, 2, 2, "lay", 0x3cb3e99d31c58894ull},
    {7u, 4, 11, 2, 4, "lay", 0xd66026e3cc04ffb7ull},
    {20u, 2, 11, 2, 2, "lay", 0xe6a589baf25f0b51ull, "expert"},
    {21u, 3, 11, 2, 2, "expert", 0xf578038c022029d8ull, "expert"},
    {22u, 4, 11, 2, 2, "lay", 0x526476c359b9627full, "expert"},
    // Maestro at every seat, at the other seats, at seat 0 against Experto or Normal: every player count
    // and rule set.
    {41u, 2, 11, 0, 2, "maestro", 0x7b33c67c80cacac1ull, "maestro"},
    {42u, 3, 11, 1, 2, "normal", 0x637ef5bb130627daull, "maestro"},
    {43u, 4, 11, 0, 2, "lay", 0xc6b66332ac118b94ull, "maestro"},
    {44u, 2, 21, 2, 2, "lay", 0xe338e32c9e6a1f60ull, "maestro"},
    {45u, 3, 11, 2, 2, "maestro", 0xb8a21e9d2a0c0c8ull, "expert"},
    {46u, 4, 11, 1, 2, "maestro", 0x83b057db9df41badull},
    {47u, 2, 11, 1, 2, "maestro", 0x4b08adb4a5fe7409ull},
    // Maestro at seat 0 against Experto, two players to 21: a last round where it expects Experto's move.
    {51u, 2, 21, 0, 2, "maestro", 0x0253cf4ad5a07559ull, "expert"},
};

static std::string pinned_args(const PinnedLog &c)
{
    return "--seed " + std::to_string(c.seed) + " --players " + std::to_string(c.players) + " --target " +
           std::to_string(c.target) + " --rules " + std::to_string(c.rules) + " --matches " +
           std::to_string(c.matches) + " --seat0 " + c.seat0 + (c.level ? std::string(" --level ") + c.level : "") +
           " --log";
}

TEST(SimBinary, SeededLogsKeepTheirDigests)
{
    for (const PinnedLog &c : pinned_logs) {
        const std::string args = pinned_args(c);
        SimRun run = run_sim(args);
        ASSERT_EQ(run.status, 0) << args;
        EXPECT_EQ(fnv1a(run.out), c.digest) << args;
    }
}

// The same logs when every few moves the match is saved, dropped from memory and loaded again: the
// dice, the turn, the hand, the trackers of the achievements and the score all go on as they were.
// Resuming replays every draw of the dice since the seed, so the longer runs are interrupted less
// often; the intervals differ from row to row so that the checkpoints fall everywhere in a hand.
TEST(SimBinary, SeededLogsKeepTheirDigestsThroughInterruptions)
{
    int row = 0;
    for (const PinnedLog &c : pinned_logs) {
        const int interval = (c.matches - 1) * (c.matches - 1) * 2 + row++ % 3;
        const std::string args = pinned_args(c) + " --check --interrupt-every " + std::to_string(interval);
        SimRun run = run_sim(args);
        ASSERT_EQ(run.status, 0) << args;
        EXPECT_EQ(fnv1a(run.out), c.digest) << args;
    }
}

// Without steals no log has a STEAL, where the same seed under the simple rules has some.
TEST(SimBinary, WithoutStealsTheLogsHaveNone)
{
    int rows = 0;
    for (const PinnedLog &c : pinned_logs) {
        if (c.rules != RULES_NO_STEALS)
            continue;
        rows++;
        const std::string args = pinned_args(c);
        std::string simple = args;
        simple.replace(simple.find("--rules 2"), 9, "--rules 0");
        const SimRun without = run_sim(args), with = run_sim(simple);
        ASSERT_EQ(without.status, 0) << args;
        ASSERT_EQ(with.status, 0) << simple;
        int steals = 0, simple_steals = 0;
        for (const std::string &line : lines_of(without.out))
            steals += line.rfind("STEAL", 0) == 0;
        for (const std::string &line : lines_of(with.out))
            simple_steals += line.rfind("STEAL", 0) == 0;
        EXPECT_EQ(steals, 0) << args;
        EXPECT_GT(simple_steals, 0) << simple;
    }
    EXPECT_GT(rows, 0);
}

// Computer players at every seat, of either level: a seed gives the same log twice, well formed, and the
// level changes the play.
TEST(SimBinary, ComputerSeatsGiveRepeatableWellFormedLogs)
{
    struct Case {
        const char *args;
        int players;
    };
    const Case cases[] = {
        {"--seed 31 --players 2 --target 11 --seat0 expert --level normal", 2},
        {"--seed 32 --players 3 --target 11 --rules 1 --seat0 normal --level expert", 3},
        {"--seed 33 --players 4 --target 11 --seat0 expert --level expert", 4},
    };
    for (const Case &c : cases) {
        const std::string args = std::string(c.args) + " --matches 2 --log";
        SimRun first = run_sim(args);
        ASSERT_EQ(first.status, 0) << c.args;
        EXPECT_EQ(first.out, run_sim(args).out) << c.args;
        int wins = 0;
        for (const std::string &line : lines_of(first.out)) {
            EXPECT_TRUE(well_formed(line, c.players, true)) << c.args << ": " << line;
            wins += line.rfind("WIN", 0) == 0;
        }
        EXPECT_EQ(wins, 2) << c.args;
        std::string normal = c.args;
        normal.replace(normal.find("--seat0"), std::string::npos, "--seat0 normal --level normal");
        EXPECT_NE(first.out, run_sim(normal + " --matches 2 --log").out) << c.args;
    }
}

// Experto chooses from what it sees through a generator seeded from that view, so a resumed match gets
// the very choices of the uninterrupted one, at seat 0 and at the other seats alike.
TEST(SimBinary, ExpertoMatchesGoOnAlikeThroughInterruptions)
{
    const char *const cases[] = {
        "--seed 31 --players 2 --target 11 --seat0 expert --level normal",
        "--seed 32 --players 3 --target 11 --rules 1 --seat0 normal --level expert",
        "--seed 33 --players 4 --target 11 --seat0 expert --level expert",
    };
    for (const char *args : cases) {
        const std::string plain = std::string(args) + " --matches 2 --log";
        SimRun whole = run_sim(plain);
        SimRun interrupted = run_sim(plain + " --check --interrupt-every 3");
        ASSERT_EQ(whole.status, 0) << args;
        EXPECT_EQ(interrupted.status, 0) << args;
        EXPECT_EQ(interrupted.out, whole.out) << args;
    }
}

// --check watches without changing what is played or printed.
TEST(SimBinary, CheckLeavesTheLogAsItIs)
{
    const std::string args = "--seed 77 --players 4 --target 21 --rules 1 --matches 5 --seat0 lay --log";
    SimRun plain = run_sim(args);
    SimRun checked = run_sim(args + " --check");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.out, plain.out);
}
