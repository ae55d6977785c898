// The game's saved match: "Seguir" only for a sound file, bad files moved aside with one line, the match
// put back screen and all, removed at the match's end, replaced by "Jugar", and a failed write harmless.
#include "app/frame_loop.h"
#include "app/saved_part.h"
#include "app/screen/redraw.h"
#include "app/store/records.h"
#include "app/store/saved_game.h"
#include "events.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "screen_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

class SavedGameTest : public ScreenTest {
protected:
    std::string dir;

    void SetUp() override
    {
        ScreenTest::SetUp();
        char name[] = "/tmp/tolvanda-saved-XXXXXX";
        dir = mkdtemp(name);
        reset_saved_game();
        reset_records();
        saved_match_path = dir + "/tolvanda.sav";
        records_path = dir + "/tolvanda.rec";
    }

    void TearDown() override
    {
        reset_saved_game();
        reset_records();
        reset_engine_output();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    static bool exists(const std::string &path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    }

    static std::vector<uint8_t> read_bytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static void write_bytes(const std::string &path, const std::vector<uint8_t> &bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    }

    // A match of three players dealt from seed 5 and played by the computers up to the human's turn,
    // saved at every checkpoint on the way as the game saves it.
    static void play_to_the_humans_turn(void)
    {
        engine_output.match_over = [] { screen_mode = MENU_SCREEN; };
        bind_saved_match(game_saved_part);
        settings = MatchSettings{3, 21, RULES_COMPLETE, LEVEL_NORMAL};
        seed_dice(5);
        screen_mode = GAME_SCREEN;
        skip_displays(start_match());
    }

    static bool resume_shown(void) { return shows(images.menu_resume_button, 125, 175); }

    // Whether the key cursor can rest on the "Seguir" button.
    static bool cursor_reaches_resume(void)
    {
        CursorTarget targets[MAX_CURSOR_TARGETS];
        const int count = cursor_targets(targets);
        for (int i = 0; i < count; i++)
            if (in_rect(SlotRect{125, 175, 66, 11}, targets[i].tap_x, targets[i].tap_y))
                return true;
        return false;
    }

    static void tap(int x, int y) { carry_out_menu_request(menu_request_at(x, y)); }
};

TEST_F(SavedGameTest, SeguirIsOfferedOnlyForASoundFileAndABadOneIsMovedAside)
{
    play_to_the_humans_turn();
    const std::vector<uint8_t> sound = read_bytes(saved_match_path);
    ASSERT_FALSE(sound.empty());
    reset_game_state();
    reset_engine_output();
    screen_mode = MENU_SCREEN;

    std::vector<uint8_t> flipped = sound, other_version = sound;
    flipped[200] ^= 1;
    other_version[17] = 9;
    const struct {
        const char *name;
        bool present;
        std::vector<uint8_t> bytes;
        bool offered;
        const char *fault;  // in the stderr line; null: no line
    } cases[] = {
        {"no file", false, {}, false, nullptr},
        {"a sound match", true, sound, true, nullptr},
        {"an empty file", true, {}, false, "not a saved match"},
        {"cut short", true, std::vector<uint8_t>(sound.begin(), sound.begin() + 100), false, "damaged (checksum)"},
        {"one bit changed", true, flipped, false, "damaged (checksum)"},
        {"another version", true, other_version, false, "version 9, this game reads 1 to 3"},
        {"text", true, std::vector<uint8_t>(10000, 'x'), false, "not a saved match"},
    };
    for (const auto &c : cases) {
        std::remove(saved_match_path.c_str());
        std::remove((saved_match_path + ".bad").c_str());
        if (c.present)
            write_bytes(saved_match_path, c.bytes);
        testing::internal::CaptureStderr();
        look_for_saved_match();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(saved_match_ready, c.offered ? 1 : 0) << c.name;
        if (c.fault) {
            EXPECT_EQ(said, "tolvanda: " + saved_match_path + " refused: " + c.fault + "; moved aside to " +
                                saved_match_path + ".bad\n")
                << c.name;
            EXPECT_FALSE(exists(saved_match_path)) << c.name;
            EXPECT_EQ(read_bytes(saved_match_path + ".bad"), c.bytes) << c.name;
        } else {
            EXPECT_EQ(said, "") << c.name;
            EXPECT_EQ(exists(saved_match_path), c.present) << c.name;
        }
        // Drawn, reached by the cursor and answering a tap only when offered.
        SDL_FillRect(screen, NULL, 0);
        draw_menu(screen);
        EXPECT_EQ(resume_shown(), c.offered) << c.name;
        EXPECT_EQ(cursor_reaches_resume(), c.offered) << c.name;
        tap(150, 180);
        EXPECT_EQ(screen_mode, c.offered ? GAME_SCREEN : MENU_SCREEN) << c.name;
        screen_mode = MENU_SCREEN;
    }
}

// Put back from the file alone, the match, its dice, the coach's hint and the panel of counts are as
// they were, and so is every pixel of the game screen; Escape on the way keeps the file.
TEST_F(SavedGameTest, SeguirPutsTheMatchBackScreenAndAll)
{
    play_to_the_humans_turn();
    ASSERT_EQ(game.current_player, 0);
    show_hint();
    for (int frame = 0; frame < 100; frame++)
        think_hint();
    ASSERT_GE(hint_hand_slot, 0);
    advance_turns();  // the checkpoint of the next frame saves the hint
    show_details = 1;
    advance_turns();  // and of the one after, the panel alone, with nothing of the rules changed
    redraw_screen(screen);
    std::vector<Uint16> before(SCREEN_WIDTH * SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            before[y * SCREEN_WIDTH + x] = (Uint16)pixel(x, y);
    const GameState played = game;
    const Dice rolled = dice;
    const int hinted = hint_hand_slot;

    handle_event(key(SDLK_ESCAPE));
    ASSERT_EQ(screen_mode, MENU_SCREEN);
    ASSERT_TRUE(exists(saved_match_path)) << "leaving the match keeps it";

    // Everything in memory dropped, as after switching off.
    reset_game_state();
    reset_hint();
    show_details = 0;
    seed_dice(77);
    reset_saved_game();
    saved_match_path = dir + "/tolvanda.sav";
    look_for_saved_match();
    ASSERT_EQ(saved_match_ready, 1);
    carry_out_menu_request({MENU_RESUME, OPTION_PLAYERS});
    ASSERT_EQ(screen_mode, GAME_SCREEN);
    EXPECT_EQ(std::memcmp(&game, &played, sizeof game), 0);
    EXPECT_EQ(settings.player_count, 3);
    EXPECT_EQ(settings.target_points, 21);
    EXPECT_EQ(dice.seed, rolled.seed);
    EXPECT_EQ(dice.draws, rolled.draws);
    EXPECT_EQ(hint_hand_slot, hinted);
    EXPECT_EQ(show_details, 1);
    redraw_screen(screen);
    int differing = 0;
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++)
            differing += before[y * SCREEN_WIDTH + x] != (Uint16)pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(SavedGameTest, TheEndOfAMatchRemovesTheFileAndJugarReplacesIt)
{
    play_to_the_humans_turn();
    const std::vector<uint8_t> first = read_bytes(saved_match_path);
    SavedMatch saved;
    std::string error;
    ASSERT_TRUE(decode_saved_match(first.data(), first.size(), &saved, &error)) << error;
    ASSERT_EQ(saved.dice.seed, 5u);
    const uint64_t first_draws = saved.dice.draws;

    // "Jugar" over a saved match: a new match, dealt by the dice where they stand, takes the file.
    screen_mode = MENU_SCREEN;
    carry_out_menu_request({MENU_START, OPTION_PLAYERS});
    ASSERT_EQ(screen_mode, GAME_SCREEN);
    const std::vector<uint8_t> second = read_bytes(saved_match_path);
    ASSERT_TRUE(decode_saved_match(second.data(), second.size(), &saved, &error)) << error;
    EXPECT_EQ(saved.dice.seed, 5u);
    EXPECT_GE(saved.dice.draws, first_draws + 20001) << "a new deal";
    EXPECT_EQ(saved_match_ready, 1);
    EXPECT_EQ(records.lines[0][1].abandoned, 1) << "the match of three players at the Normal level";
    EXPECT_EQ(records.lines[0][1].played, 1);
    Records on_disk;
    std::string why;
    std::vector<uint8_t> file = read_bytes(records_path);
    ASSERT_TRUE(decode_records(file.data(), file.size(), &on_disk, &why)) << "abandoning writes them: " << why;
    EXPECT_EQ(on_disk.lines[0][1].abandoned, 1) << "on disk at once, not only after the next match";

    for (int p = 0; p < 3; p++)
        game.sheets[p].points = p == 0 ? 21 : 3;
    engine_output.match_over();
    EXPECT_EQ(records.lines[0][1].won, 1) << "the new match, counted at its end";
    EXPECT_EQ(records.lines[0][1].played, 2);
    Records written;
    file = read_bytes(records_path);
    ASSERT_TRUE(decode_records(file.data(), file.size(), &written, &why)) << why;
    EXPECT_EQ(std::memcmp(&written, &records, sizeof records), 0) << "the records are written at once";
    EXPECT_FALSE(exists(saved_match_path));
    EXPECT_EQ(saved_match_ready, 0);
    EXPECT_EQ(screen_mode, MENU_SCREEN);
}

TEST_F(SavedGameTest, AFailedWriteIsToldOnceAndTheMatchGoesOn)
{
    saved_match_path = dir + "/missing/tolvanda.sav";
    testing::internal::CaptureStderr();
    play_to_the_humans_turn();
    show_hint();
    advance_turns();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "tolvanda: " + saved_match_path + " cannot be written; the match goes on unsaved\n");
    EXPECT_EQ(game.current_player, 0);
    EXPECT_EQ(saved_match_ready, 0);
}

}  // namespace
