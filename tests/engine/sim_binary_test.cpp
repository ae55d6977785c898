// The tolvanda-sim program itself: refused arguments, and a seeded log that is repeatable and well formed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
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
    std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "matches 4");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, std::regex("wins (\\d+) (\\d+) (\\d+)")));
    ASSERT_TRUE(std::regex_match(lines[2], std::regex("stuck (\\d+)")));
    EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]) + std::stoi(m[3]) + std::stoi(lines[2].substr(6)), 4);
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("hands \\d+")));
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("moves \\d+")));
    EXPECT_TRUE(std::regex_match(lines[5], std::regex("elapsed \\d+\\.\\d{3} s")));
}

// The grammar of every log line, and the order the events must keep within a match.
TEST(SimBinary, SeededLogIsRepeatableAndWellFormed)
{
    const std::string card = "[0-3][0-9]", list = "(-|" + card + "(," + card + ")*)";
    const std::string hand = "(-|" + card + "(," + card + "){0,2})";
    const std::regex formats[] = {
        std::regex("MATCH [1-9][0-9]* first=[0-3]"),
        std::regex("HAND from=[0-3] table=" + card + "(," + card + "){3} hands=" + hand + "(\\|" + hand + "){2}"),
        std::regex("OPENING dealer=[0-3] cards=" + list),
        std::regex("STEAL [1-3] cards=" + card + "(," + card + ")*"),
        std::regex("CAPTURE [0-3] card=" + card + " cards=" + card + "(," + card + ")*"),
        std::regex("LAY [0-3] card=" + card + " slot=(-1|[0-9]|1[0-9]|20)"),
        std::regex("ROUND next=(22|31|40)"),
        std::regex("REPORT ([1-9]|10|11)"),
        std::regex("SCORE points=\\d+(,\\d+){2} cards=\\d+(,\\d+){2} coins=\\d+(,\\d+){2} sevens=\\d+(,\\d+){2} "
                   "velo=[01](,[01]){2} sweeps=\\d+(,\\d+){2}"),
        std::regex("WIN [0-2]"),
        std::regex("STUCK"),
    };
    const std::string args = "--seed 4242 --players 3 --target 11 --rules 1 --matches 3 --seat0 lay --log";
    SimRun first = run_sim(args);
    SimRun second = run_sim(args);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);

    int matches = 0, ends = 0, steals = 0;
    std::string previous;
    for (const std::string &line : lines_of(first.out)) {
        bool known = false;
        for (const std::regex &format : formats)
            known = known || std::regex_match(line, format);
        EXPECT_TRUE(known) << line;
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
