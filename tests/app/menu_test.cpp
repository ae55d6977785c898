// The menu: its pictures at their places, and the tap rectangles at their bounds.
#include "ai/expert.h"
#include "app/screen/draw.h"
#include "app/screen/redraw.h"
#include "app/store/saved_game.h"
#include "game/players.h"
#include "screen_fixture.h"

using MenuTest = ScreenTest;

// A tap on the menu, carried out as the frame loop does.
static void tap(int x, int y)
{
    // The first call only turns the place into a request, and the second acts on it.
    carry_out_menu_request(menu_request_at(x, y));
}

TEST_F(MenuTest, PicturesAtTheirPlaces)
{
    draw_menu(screen);
    // Half the title's width is taken from the screen's middle at 160, so a title 100 pixels wide
    // would start at x 110.
    EXPECT_TRUE(shows(images.menu_title, 160 - images.menu_title->w / 2, 25));
    EXPECT_TRUE(shows(images.option_label[OPTION_PLAYERS], 100, 75));
    EXPECT_TRUE(shows(images.option_value[OPTION_PLAYERS][0], 200, 75));
    EXPECT_TRUE(shows(images.option_label[OPTION_POINTS], 100, 100));
    // Value pictures are indexed by the value's place in its list: the match starts at 31 points,
    // the third of 11, 21 and 31, hence index 2.
    EXPECT_TRUE(shows(images.option_value[OPTION_POINTS][2], 200, 100));
    EXPECT_TRUE(shows(images.option_label[OPTION_RULES], 100, 125));
    EXPECT_TRUE(shows(images.option_value[OPTION_RULES][0], 200, 125));
    EXPECT_TRUE(shows(images.option_label[OPTION_LEVEL], 100, 150));
    EXPECT_TRUE(shows(images.option_value[OPTION_LEVEL][0], 200, 150));
    EXPECT_TRUE(shows(images.menu_quit_button, 25, 175));
    EXPECT_TRUE(shows(images.menu_play_button, 225, 175));
    int credit = 0;
    // Every pixel that is not black in the lower right part counts, so this shows that something
    // is written there but not what it says.
    for (int y = 220; y < SCREEN_HEIGHT; y++)
        for (int x = 150; x < SCREEN_WIDTH; x++)
            credit += pixel(x, y) != 0;
    EXPECT_GT(credit, 0) << "the credit line";
}

TEST_F(MenuTest, ValuePicturesFollowTheSettings)
{
    settings.player_count = 4;
    settings.target_points = 11;
    settings.rule_set = RULES_COMPLETE;
    settings.level = LEVEL_EXPERT;
    screen_mode = MENU_SCREEN;
    redraw_screen(screen);
    // Four players is the third of the values 2, 3 and 4, so index 2, while 11 points is the first
    // of its list, so index 0.
    EXPECT_TRUE(shows(images.option_value[OPTION_PLAYERS][2], 200, 75));
    EXPECT_TRUE(shows(images.option_value[OPTION_POINTS][0], 200, 100));
    EXPECT_TRUE(shows(images.option_value[OPTION_RULES][1], 200, 125));
    EXPECT_TRUE(shows(images.option_value[OPTION_LEVEL][1], 200, 150));

    // Every value of every option has its own picture, shown on its option's row.
    for (int o = 0; o < MATCH_OPTION_COUNT; o++)
        for (int v = 0; v < match_options[o].value_count; v++) {
            // Each round goes back to the starting settings, so only the option under test can
            // differ from them.
            reset_game_state();
            settings.*(match_options[o].field) = match_options[o].values[v].value;
            // Without blanking, the picture of the value before could still be standing in the
            // same place.
            SDL_FillRect(screen, nullptr, 0);
            redraw_screen(screen);
            // The picture must exist before it is compared with the screen.
            ASSERT_NE(images.option_value[o][v], nullptr) << match_options[o].values[v].picture;
            EXPECT_TRUE(shows(images.option_label[o], 100, 75 + 25 * o)) << match_options[o].key;
            EXPECT_TRUE(shows(images.option_value[o][v], 200, 75 + 25 * o)) << match_options[o].values[v].picture;
            // Only the earlier values are compared, which covers each pair once: with three
            // values, 1 against 0, then 2 against 0 and 1.
            for (int other = 0; other < v; other++)
                EXPECT_FALSE(shows(images.option_value[o][other], 200, 75 + 25 * o))
                    << match_options[o].values[other].picture << " looks like " << match_options[o].values[v].picture;
        }
}

// The numbers after the place are the state expected once the tap is done. The level comes last
// with a default of 0, so only the level row's cases need to give it.
struct TapCase {
    const char *what;
    int x, y;
    int players, target, rules;
    int quit, mode;
    int level = 0;
};

TEST_F(MenuTest, TapsActOnlyInsideTheirRectangles)
{
    // Starting from the program-start settings: 2 players, 31 points, simple rules.
    const TapCase cases[] = {
        {"quit, top-left bound", 25, 175, 2, 31, 0, 1, 0},
        {"quit, bottom-right bound", 90, 185, 2, 31, 0, 1, 0},
        {"right of quit", 91, 185, 2, 31, 0, 0, 0},
        {"below quit", 90, 186, 2, 31, 0, 0, 0},
        {"left of quit", 24, 180, 2, 31, 0, 0, 0},
        {"between the buttons", 150, 180, 2, 31, 0, 0, 0},
        {"start, top-left bound", 225, 175, 2, 31, 0, 0, 1},
        {"start, bottom-right bound", 300, 185, 2, 31, 0, 0, 1},
        {"left of start", 224, 180, 2, 31, 0, 0, 0},
        {"right of start", 301, 180, 2, 31, 0, 0, 0},
        {"above start", 250, 174, 2, 31, 0, 0, 0},
        {"players row, far left", 10, 80, 3, 31, 0, 0, 0},
        {"players row, top bound", 200, 75, 3, 31, 0, 0, 0},
        {"players row, bottom bound", 319, 95, 3, 31, 0, 0, 0},
        {"above the players row", 200, 74, 2, 31, 0, 0, 0},
        {"between players and target", 200, 96, 2, 31, 0, 0, 0},
        {"target row, top bound", 0, 100, 2, 11, 0, 0, 0},
        {"target row, bottom bound", 200, 120, 2, 11, 0, 0, 0},
        {"between target and rules", 200, 121, 2, 31, 0, 0, 0},
        {"rules row, top bound", 200, 125, 2, 31, 1, 0, 0},
        {"rules row, bottom bound", 200, 145, 2, 31, 1, 0, 0},
        {"below the rules row", 200, 146, 2, 31, 0, 0, 0},
        {"above the level row", 319, 149, 2, 31, 0, 0, 0},
        {"level row, top bound", 200, 150, 2, 31, 0, 0, 0, 1},
        {"level row, far left at its bottom bound", 0, 170, 2, 31, 0, 0, 0, 1},
        {"level row, far right", 319, 160, 2, 31, 0, 0, 0, 1},
        {"between the level row and the buttons", 200, 171, 2, 31, 0, 0, 0},
        {"under the level row, left of the buttons", 10, 174, 2, 31, 0, 0, 0},
    };
    for (const TapCase &c : cases) {
        // Every case starts from fresh state, since a step left over from the last tap would shift
        // all the values expected next.
        reset_app_state();
        reset_game_state();
        screen = shared_screen;
        tap(c.x, c.y);
        // All six values are checked for every tap, so one that reached two places at once would
        // show as well.
        EXPECT_EQ(settings.player_count, c.players) << c.what;
        EXPECT_EQ(settings.target_points, c.target) << c.what;
        EXPECT_EQ(settings.rule_set, c.rules) << c.what;
        EXPECT_EQ(settings.level, c.level) << c.what;
        EXPECT_EQ(quit_requested, c.quit) << c.what;
        EXPECT_EQ(screen_mode, c.mode) << c.what;
    }
}

TEST_F(MenuTest, SettingsCycleThroughTheirValues)
{
    // From 2 players the taps give 3, 4, then 2 again; the fourth tap shows that the cycle goes on
    // after wrapping.
    const int players[] = {3, 4, 2, 3};
    for (int expected : players) {
        tap(150, 85);
        EXPECT_EQ(settings.player_count, expected);
    }
    // The match starts at 31, the last value, so the first tap wraps to 11 and the tap's number is
    // also the picture's index.
    const int targets[] = {11, 21, 31};
    for (int i = 0; i < 3; i++) {
        tap(150, 110);
        EXPECT_EQ(settings.target_points, targets[i]);
        redraw_screen(screen);
        EXPECT_TRUE(shows(images.option_value[OPTION_POINTS][i], 200, 100)) << "the picture follows the number";
    }
    const int rules[] = {RULES_COMPLETE, RULES_NO_STEALS, RULES_SIMPLE};
    for (int expected : rules) {
        tap(150, 135);
        EXPECT_EQ(settings.rule_set, expected);
    }
    const int levels[] = {LEVEL_EXPERT, LEVEL_MAESTRO, LEVEL_NORMAL};
    for (int i = 0; i < 3; i++) {
        tap(150, 160);
        EXPECT_EQ(settings.level, levels[i]);
        redraw_screen(screen);
        // The level starts at the first value instead, so the pictures run one ahead of the taps:
        // index 1, 2 and then 0.
        EXPECT_TRUE(shows(images.option_value[OPTION_LEVEL][(i + 1) % 3], 200, 150)) << "the level's picture";
    }
}

TEST_F(MenuTest, StartDealsAFreshMatchWithTheChosenPlayers)
{
    settings.player_count = 3;
    // Points and sweeps from an earlier match are planted so that the zeros below prove that the
    // start cleared them.
    for (int p = 0; p < 4; p++)
        game.sheets[p].points = 9;
    game.match_sweeps = 4;
    tap(260, 180);
    // The displays have to run out before the checks, as the computer players' opening turns are
    // played during them.
    run_displays_out();
    EXPECT_EQ(screen_mode, GAME_SCREEN);
    EXPECT_EQ(game.sheets[0].points, 0);
    EXPECT_EQ(game.match_sweeps, 0);
    // The computer players who drew the first turn have played: the human is to move.
    EXPECT_EQ(game.current_player, 0);
    // The human still holds a full hand of three, so no card was played in the human's place.
    int human_cards = 0;
    for (const Card &c : game.hands[0])
        human_cards += is_occupied(c);
    EXPECT_EQ(human_cards, 3);
}

TEST_F(MenuTest, StartSeatsTheLevelsPlayerAtEveryComputerSeat)
{
    struct Case {
        int level;
        // The last case returns to the first level, which shows that a new start replaces the
        // players seated by the match before.
        const ComputerPlayer *seated;
    } cases[] = {{0, &normal_player}, {1, &expert_player}, {2, level_player(LEVEL_MAESTRO)}, {0, &normal_player}};
    // One after the other, as a player would start a match, change the level and start again.
    settings.player_count = 4;
    for (const Case &c : cases) {
        settings.level = c.level;
        // The previous start left the game screen up, so the menu is put back before the next tap.
        screen_mode = MENU_SCREEN;
        tap(260, 180);
        run_displays_out();
        EXPECT_EQ(screen_mode, GAME_SCREEN);
        // Seat 0 is the human's, so the check begins at seat 1.
        for (int seat = 1; seat < MAX_PLAYERS; seat++)
            EXPECT_EQ(seat_players[seat], c.seated) << "level " << c.level << ", seat " << seat;
        EXPECT_EQ(game.current_player, 0) << "the computer players who drew the first turn have played";
    }
}

TEST_F(MenuTest, EachPlaceAsksForItsRequest)
{
    const struct {
        const char *what;
        int x, y;
        int resume_offered;
        MenuRequestKind kind;
        MatchOptionId option;  // of a step
    } cases[] = {
        {"quit", 30, 180, 0, MENU_QUIT, OPTION_PLAYERS},
        {"start", 260, 180, 0, MENU_START, OPTION_PLAYERS},
        {"resume, not offered", 150, 180, 0, MENU_NOTHING, OPTION_PLAYERS},
        {"resume, offered", 150, 180, 1, MENU_RESUME, OPTION_PLAYERS},
        {"records", 30, 200, 0, MENU_RECORDS, OPTION_PLAYERS},
        {"sound", 260, 200, 0, MENU_TOGGLE_SOUND, OPTION_PLAYERS},
        {"players row", 10, 80, 0, MENU_STEP_OPTION, OPTION_PLAYERS},
        {"points row", 300, 110, 0, MENU_STEP_OPTION, OPTION_POINTS},
        {"rules row", 150, 135, 0, MENU_STEP_OPTION, OPTION_RULES},
        {"level row", 150, 160, 0, MENU_STEP_OPTION, OPTION_LEVEL},
        {"the title", 160, 40, 0, MENU_NOTHING, OPTION_PLAYERS},
        {"below the last row", 150, 172, 0, MENU_NOTHING, OPTION_PLAYERS},
    };
    for (const auto &c : cases) {
        // The flag alone decides whether the place between the two buttons offers a match to
        // resume. Asking carries nothing out, so the cases need no reset between them.
        saved_match_ready = c.resume_offered;
        const MenuRequest request = menu_request_at(c.x, c.y);
        EXPECT_EQ(request.kind, c.kind) << c.what;
        // The option means something only in a step; the other rows of the table hold a filler
        // there that is not compared.
        if (c.kind == MENU_STEP_OPTION) {
            EXPECT_EQ(request.option, c.option) << c.what;
        }
    }
    // The flag is global, so it is cleared for the tests that follow.
    saved_match_ready = 0;
}
