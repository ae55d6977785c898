// Killed at seeded moments while it plays and saves match after match, the game leaves a saved match
// and records that are each whole and sound, or no file at all; never a torn or unreadable one.
#include "ai/expert.h"
#include "app/saved_part.h"
#include "app/store/records.h"
#include "app/store/saved_game.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/players.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "tools/sim/play_loop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum {
    KILLS = 200,
    LONGEST_LIFE_US = 30000,  // a match's first saves and, often, a whole match
    LONG_LIFE_EVERY = 5,      // every fifth player lives ten times as long, to reach the records' writes
};

// The child: seeded matches of every setting one after another, saved at every checkpoint as the game
// saves them, counted in the records at their ends, until it is killed.
[[noreturn]] static void play_for_ever(const std::string &dir, unsigned seed)
{
    reset_game_state();
    reset_engine_output();
    reset_saved_game();
    reset_records();
    saved_match_path = dir + "/tolvanda.sav";
    records_path = dir + "/tolvanda.rec";
    load_records();
    bind_saved_match(game_saved_part);
    seed_dice(seed);
    for (int m = 0;; m++) {
        settings = MatchSettings{2 + m % 3, 11, m % 2, LEVEL_NORMAL};
        seat_computer_players(level_player(LEVEL_NORMAL));
        play_match(SEAT0_CAPTURE);
    }
}

static std::vector<uint8_t> read_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(KilledGame, TheSavedMatchAndTheRecordsAreWholeAfterAKillAtAnyMoment)
{
    const char *base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = std::string(base) + "/tolvanda-kill-XXXXXX";
    ASSERT_NE(mkdtemp(&dir[0]), nullptr);
    std::mt19937 moments(20261216);
    std::uniform_int_distribution<int> life_us(0, LONGEST_LIFE_US);
    int saved = 0, recorded = 0;
    for (int kill_number = 1; kill_number <= KILLS; ++kill_number) {
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
            play_for_ever(dir, static_cast<unsigned>(kill_number));
        const int life = life_us(moments) * (kill_number % LONG_LIFE_EVERY == 0 ? 10 : 1);
        usleep(static_cast<useconds_t>(life));
        ASSERT_EQ(kill(player, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped on its own, status " << status;
        const std::string when = "after kill " + std::to_string(kill_number) + ": ";

        // Nothing but the two files and the temporaries a killed write leaves.
        DIR *listing = opendir(dir.c_str());
        while (dirent *entry = readdir(listing)) {
            const std::string name = entry->d_name;
            const bool temporary = name[0] == '.' && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0;
            EXPECT_TRUE(name == "." || name == ".." || name == "tolvanda.sav" || name == "tolvanda.rec" || temporary)
                << when << "a stray file " << name;
        }
        closedir(listing);

        SavedMatch match;
        std::string error;
        const std::vector<uint8_t> sav = read_bytes(dir + "/tolvanda.sav");
        if (access((dir + "/tolvanda.sav").c_str(), F_OK) == 0) {
            EXPECT_TRUE(decode_saved_match(sav.data(), sav.size(), &match, &error)) << when << error;
            saved++;
        }
        Records counted;
        const std::vector<uint8_t> rec = read_bytes(dir + "/tolvanda.rec");
        if (access((dir + "/tolvanda.rec").c_str(), F_OK) == 0) {
            EXPECT_TRUE(decode_records(rec.data(), rec.size(), &counted, &error)) << when << error;
            recorded++;
        }
        if (HasFailure())
            break;
    }
    // How often a kill found each file, for whoever tunes the moments.
    RecordProperty("saved_matches_found", saved);
    RecordProperty("records_found", recorded);
    EXPECT_GT(saved, KILLS / 4);
    EXPECT_GT(recorded, 0);
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
