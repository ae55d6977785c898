// The tolvanda-sim program itself: refused arguments, and a seeded log that is repeatable and well formed.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

TEST(SimBinary, BadArgumentsExitTwoWithOneUsageLine)
{
    const char *bad[] = {
        "--players 5", "--players", "--target 12", "--rules 2", "--matches 0", "--matches -3",
        "--seed x", "--seed 12x", "--seat0 greedy", "--bogus", "--players 2 extra", "--target ''",
    };
    for (const char *args : bad) {
        SimRun run = run_sim(args, true);
        EXPECT_EQ(run.status, 2) << args;
        std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 1u) << args;
        EXPECT_EQ(lines[0].rfind("usage: tolvanda-sim [--seed N]", 0), 0u) << args;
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
template <typename Check>
static bool field(const std::string &token, const std::string &key, Check check)
{
    return token.rfind(key + "=", 0) == 0 && check(token.substr(key.size() + 1));
}

// Whether line is one of the log's events, for a match of players players.
static bool well_formed(const std::string &line, int players)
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
        return t.size() == 3 && is_number(t[1], 1, players - 1) && field(t[2], "cards", list(1, 21));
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
        return t.size() == 2 && is_number(t[1], 1, 11);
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
