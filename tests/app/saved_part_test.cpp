// The game's own part of a saved match: only a sound one is taken back, a file whose part is bad is
// refused like any damaged one, and a resume puts back the hint and the panel and seats the level saved.
#include "ai/expert.h"
#include "app/saved_part.h"
#include "app/screen/hint.h"
#include "app/state/app_state.h"
#include "app/store/saved_game.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/players.h"
#include "game/rules.h"
#include "game/saved_match.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

TEST(SavedPart, OnlyASoundPartIsTakenBack)
{
    // Each part is four bytes: the hinted hand slot plus one (0 for no hint), the hinted card's
    // suit and rank, and 1 when the panel is shown. The second case holds the highest slot and
    // rank accepted, 3 and 9; the bad ones go one past a limit or have a byte too few or too many.
    const struct {
        const char *what;
        std::vector<uint8_t> part;
        bool sound;
    } cases[] = {
        {"no hint, no panel", {0, EMPTY_SUIT, 0, 0}, true},
        {"the hint on the third card, the panel shown", {3, 2, 9, 1}, true},
        {"short", {0, EMPTY_SUIT, 0}, false},
        {"long", {0, EMPTY_SUIT, 0, 0, 0}, false},
        {"a fourth hand slot", {4, 0, 0, 0}, false},
        {"a fifth suit", {1, 4, 0, 0}, false},
        {"an eleventh rank", {1, 0, 10, 0}, false},
        {"the panel neither shown nor hidden", {0, EMPTY_SUIT, 0, 2}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(game_saved_part.sound(c.part), c.sound) << c.what;
}

TEST(SavedPart, AResumePutsBackTheHintAndThePanelAndSeatsTheSavedLevel)
{
    reset_game_state();
    reset_hint();
    // The card that the part below names: its first byte 2 means slot 1, then suit 2 and rank 6.
    game.hands[0][1] = Card{2, 6, 0, 0};
    for (int level : {LEVEL_EXPERT, LEVEL_MAESTRO, LEVEL_NORMAL}) {
        // Seated afresh in each round, so that players left by the previous level cannot satisfy
        // the check of the seats.
        seat_computer_players(nullptr);
        // The part carries no level, so restore has to find it in the settings, which must be set
        // first.
        settings.level = level;
        game_saved_part.restore({2, 2, 6, 1});
        EXPECT_EQ(hint_hand_slot, 1) << level;
        EXPECT_EQ(show_details, 1) << level;
        EXPECT_EQ(game_saved_part.take(), (std::vector<uint8_t>{2, 2, 6, 1})) << level;
        // From 1, as seat 0 is the human's.
        for (int seat = 1; seat < MAX_PLAYERS; seat++)
            EXPECT_EQ(seat_players[seat], level_player(level)) << level << " at seat " << seat;
    }
    reset_hint();
    show_details = 0;
    reset_game_state();
}

TEST(SavedPart, AFileWhoseGamePartIsBadIsMovedAside)
{
    // An array and not a literal, because mkdtemp writes the final name into it.
    char name[] = "/tmp/tolvanda-part-XXXXXX";
    const std::string dir = mkdtemp(name);
    reset_saved_game();
    saved_match_path = dir + "/tolvanda.sav";
    bind_saved_match(game_saved_part);
    reset_game_state();
    settings = MatchSettings{2, 21, RULES_SIMPLE, LEVEL_NORMAL};
    seed_dice(3);
    start_match();
    // Encoded with a first byte of 5, above the limit of 3, so the file's checksum matches and
    // only the check of the game's part can refuse it.
    const std::vector<uint8_t> bytes = encode_saved_match({5, 0, 0, 0});
    std::ofstream(saved_match_path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());

    testing::internal::CaptureStderr();
    look_for_saved_match();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saved_match_ready, 0);
    EXPECT_NE(said.find("refused: damaged (the game's part)"), std::string::npos) << said;
    EXPECT_TRUE(std::ifstream(saved_match_path + ".bad").good());
    reset_saved_game();
    reset_engine_output();
    reset_game_state();
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
