// The frame loop's event table, the taps on the game screen and the king check before them.
#include "app/engine_binding.h"
#include "app/frame_loop.h"
#include "app/screen/displays.h"
#include "app/screen/redraw.h"
#include "events.h"
#include "game/achievement_ids.h"
#include "game/dice.h"
#include "screen_fixture.h"

#include <vector>

using FrameLoopTest = ScreenTest;

// The last three fields are the full result expected, so a case that changes the screen also
// proves that it neither ends the program nor opens the details.
struct EventCase {
    const char *what;
    int mode_before;
    SDL_Event event;
    int mode_after, quit, details;
};

TEST_F(FrameLoopTest, EventsChangeScreensOrEndTheProgram)
{
    // Escape and button 8 agree in a match but not on the menu, where escape ends the program and
    // the button does nothing. Closing the window sets the quit flag and leaves the screen mode as
    // it was.
    const EventCase cases[] = {
        {"escape on the game screen goes back to the menu", GAME_SCREEN, key(SDLK_ESCAPE), MENU_SCREEN, 0, 0},
        {"escape on the menu ends the program", MENU_SCREEN, key(SDLK_ESCAPE), MENU_SCREEN, 1, 0},
        {"keypad plus on the menu toggles the details", MENU_SCREEN, key(SDLK_KP_PLUS), MENU_SCREEN, 0, 1},
        {"keypad plus in a match toggles the details", GAME_SCREEN, key(SDLK_KP_PLUS), GAME_SCREEN, 0, 1},
        {"tab in a match toggles the details too", GAME_SCREEN, key(SDLK_TAB), GAME_SCREEN, 0, 1},
        {"other keys do nothing", GAME_SCREEN, key(SDLK_SPACE), GAME_SCREEN, 0, 0},
        {"start button leaves the match", GAME_SCREEN, joystick_button(8), MENU_SCREEN, 0, 0},
        {"start button on the menu does nothing", MENU_SCREEN, joystick_button(8), MENU_SCREEN, 0, 0},
        {"other buttons do nothing", GAME_SCREEN, joystick_button(7), GAME_SCREEN, 0, 0},
        {"closing the window on the menu", MENU_SCREEN, quit_event(), MENU_SCREEN, 1, 0},
        {"closing the window in a match", GAME_SCREEN, quit_event(), GAME_SCREEN, 1, 0},
    };
    for (const EventCase &c : cases) {
        reset_app_state();
        // The shared surface is put in place again after the reset and before the event is
        // handled.
        screen = shared_screen;
        screen_mode = c.mode_before;
        handle_event(c.event);
        EXPECT_EQ(screen_mode, c.mode_after) << c.what;
        EXPECT_EQ(quit_requested, c.quit) << c.what;
        EXPECT_EQ(show_details, c.details) << c.what;
    }
}

// The flag goes 0, 1, 0 with two presses of plus, then 1 with Tab and 0 with plus. A flag of its
// own for Tab would leave the last value at 1.
TEST_F(FrameLoopTest, KeypadPlusAndTabToggleBackAndForth)
{
    handle_event(key(SDLK_KP_PLUS));
    handle_event(key(SDLK_KP_PLUS));
    EXPECT_EQ(show_details, 0);
    handle_event(key(SDLK_TAB));
    handle_event(key(SDLK_KP_PLUS));
    EXPECT_EQ(show_details, 0) << "one panel, whichever key shows or hides it";
}

struct GameTapCase {
    const char *what;
    Uint8 type;
    Uint8 button;
    int current_player;
    int marked_after;
};

TEST_F(FrameLoopTest, OnlyALiftedLeftButtonTapsAndOnlyOnTheHumansTurn)
{
    const GameTapCase cases[] = {
        {"lifting the stylus selects", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 1},
        {"pressing it does nothing", SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0},
        {"the right button does nothing", SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0},
        {"a computer player's turn ignores taps", SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 0},
    };
    // These cases run without a reset between them, so each one sets all that it depends on.
    for (const GameTapCase &c : cases) {
        screen_mode = GAME_SCREEN;
        settings.player_count = 2;
        game.current_player = c.current_player;
        // A fresh card also clears the mark that the first case left in this slot.
        game.table[0] = card(1, 4);
        // Through SDL's own queue, as the frame loop takes them.
        SDL_Event event = mouse(c.type, c.button);
        ASSERT_EQ(SDL_PushEvent(&event), 0);
        // The event carries no coordinates of its own, so the tap finds its place through these
        // globals. 70, 90 lies in slot 0, whose picture starts at 62, 70.
        pointer_x = 70;
        pointer_y = 90;
        dispatch_events();
        EXPECT_EQ(game.table[0].marked, c.marked_after) << c.what;
    }
}

// The hook below receives only an id, so the list it fills has to be at file scope. It outlives a
// test and must be cleared before each check.
static std::vector<int> reports;

static void record_report(int id)
{
    reports.push_back(id);
}

TEST_F(FrameLoopTest, KingKeptLastIsReportedOnAnyTap)
{
    // The human plays last in the final round with a king and another card; the tap hits nothing.
    engine_output.report = record_report;
    reports.clear();
    screen_mode = GAME_SCREEN;
    settings.player_count = 2;
    game.next_card = DECK_SIZE;
    game.current_player = 0;
    game.hands[0][0] = card(2, KING_RANK);
    game.hands[0][1] = card(0, 3);
    // The human holds two cards and the computer one, with the deck spent. The turns left run
    // human, computer, human, so the human plays the last card and can still keep the king for it.
    game.hands[1][2] = card(1, 1);
    pointer_x = 5;
    pointer_y = 150;
    handle_event(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    // The whole list is compared, so a second report from the same tap would fail as well.
    EXPECT_EQ(reports, std::vector<int>{ACH_KING_AS_LAST});

    reports.clear();
    // Only the turn differs from the tap before, so the missing report can be due to nothing else.
    game.current_player = 1;
    handle_event(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    EXPECT_TRUE(reports.empty()) << "not while a computer player is to move";

    reports.clear();
    // The turn goes back to the human, so that this time the menu alone accounts for the silence.
    game.current_player = 0;
    screen_mode = MENU_SCREEN;
    pointer_y = 20;
    handle_event(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    EXPECT_TRUE(reports.empty()) << "not on the menu";
}

TEST_F(FrameLoopTest, AFrameOnTheGameScreenLetsTheComputerPlayersMove)
{
    // A match whose first turn fell to a computer player: the frame shows its move, and the frames after
    // it play the move and end with the redraw.
    settings.player_count = 2;
    carry_out_menu_request({MENU_START, OPTION_PLAYERS});
    ASSERT_EQ(screen_mode, GAME_SCREEN);
    // Either player may begin the match, so what the start shows is run out first. The turn is
    // then given to player 1 by hand, and the test does not depend on the dice.
    run_displays_out();
    game.current_player = 1;
    run_frame();
    EXPECT_TRUE(display_running()) << "the computer's move is shown";
    run_displays_out();
    EXPECT_EQ(game.current_player, 0);
    // This point lies above and to the left of slot 0's picture, where the bare table shows
    // whatever cards are dealt.
    EXPECT_EQ(pixel(55, 65), rgb(0, 128, 0)) << "the frame ends with the game screen drawn";
}

TEST_F(FrameLoopTest, AnIdleFrameSkipsItsFlipAndAChangedOneFlips)
{
    // The counts are running totals, so the steps depend on their order: the forced flip takes the
    // total from 2 to 3, and the last step shows that the force covers one frame only.
    struct Step {
        const char *what;
        void (*change)(void);
        unsigned long flips_after;
    } steps[] = {
        {"the first frame is shown", [] {}, 1},
        {"the same menu again is not flipped", [] {}, 1},
        {"nor a third time", [] {}, 1},
        {"a setting that changes the picture is", [] { settings.player_count = 3; }, 2},
        {"an uncovered window is flipped whatever it shows", [] { force_next_flip(); }, 3},
        {"and then rests again", [] {}, 3},
    };
    screen_mode = MENU_SCREEN;
    for (const Step &step : steps) {
        step.change();
        run_frame();
        EXPECT_EQ(flips_made, step.flips_after) << step.what;
    }
}

TEST_F(FrameLoopTest, AnUncoveredWindowIsFlippedAgainWhenItsEventComesThroughTheQueue)
{
    screen_mode = MENU_SCREEN;
    run_frame();
    run_frame();
    ASSERT_EQ(flips_made, 1u) << "the still menu rests";
    SDL_Event exposed = exposed_window();
    ASSERT_EQ(SDL_PushEvent(&exposed), 0);
    run_frame();
    EXPECT_EQ(flips_made, 2u) << "a frame that takes the event shows the same picture again";
    run_frame();
    EXPECT_EQ(flips_made, 2u);

    // The same while a display holds the frames and the frame loop takes no events.
    show_display(Display{DISPLAY_MOVE, 3, 1});
    // This first run has no uncovered window and adds no flip. It is the measure for the second
    // run, whose one extra flip can then come only from the event.
    run_displays_out();
    ASSERT_EQ(flips_made, 2u);
    show_display(Display{DISPLAY_MOVE, 3, 1});
    // SDL copies an event into its queue, so the same variable can be pushed again.
    ASSERT_EQ(SDL_PushEvent(&exposed), 0);
    run_displays_out();
    EXPECT_EQ(flips_made, 3u) << "a display's frames show the uncovered window again";
}

TEST_F(FrameLoopTest, ADisplayHoldsItsFramesWithoutFlippingAStillPicture)
{
    // The human to move once the display is over: the rules wait and the picture stays.
    screen_mode = GAME_SCREEN;
    // With no opening to settle and a card in the human's hand, the rules have nothing to play
    // that would change the picture.
    game.opening_pending = 0;
    game.hands[0][0] = card(1, 4);
    redraw_screen(screen);
    // The count is taken after the redraw, so the comparison at the end covers the display's
    // frames alone.
    const unsigned long flips = flips_made;
    show_display(Display{DISPLAY_MOVE, 20, 1});
    for (int frame = 0; frame < 20; frame++) {
        // Checked before each frame and once after the loop, so the display must last exactly its
        // 20 frames, no fewer and no more.
        EXPECT_TRUE(display_running()) << "frame " << frame;
        run_frame();
    }
    EXPECT_FALSE(display_running());
    EXPECT_EQ(flips_made, flips);
}

TEST_F(FrameLoopTest, AWindowClosedDuringADisplayEndsItAndTheDisplaysAfterIt)
{
    SDL_Event close = quit_event();
    // The close is queued before the display starts, so its first frame is the one that finds it.
    ASSERT_EQ(SDL_PushEvent(&close), 0);
    const Uint32 start = SDL_GetTicks();
    show_display(Display{DISPLAY_MOVE, 1000, 1});
    int frames = 0;
    // The bound ends the loop even if the display never stops, and the count below then reports
    // it.
    for (; display_running() && frames < 1000; frames++)
        run_frame();
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(frames, 1) << "the display ends with the frame that took the close";
    EXPECT_LT(SDL_GetTicks() - start, 1000u) << "ten seconds of frames were not all held";
    const unsigned long flips = flips_made;
    show_display(Display{DISPLAY_LAST_CARDS, 100, -1});
    EXPECT_FALSE(display_running());
    EXPECT_EQ(flips_made, flips) << "nothing more is shown once the window is closed";
}

TEST_F(FrameLoopTest, ATapQueuedDuringTheFirstComputerMoveWaitsForTheNextFrame)
{
    // A seed that makes the computer player first, so that the tap on start shows its move.
    unsigned seed = 1;
    // With two players an odd roll picks player 1. The search tries seeds from 1 upwards until the
    // first roll is odd.
    for (;; seed++) {
        seed_dice(seed);
        if (roll_dice() % 2 == 1)
            break;
    }
    // The search has used up the seed's first roll, so the dice are seeded again to let the match
    // draw that same roll.
    seed_dice(seed);
    bind_engine_output();
    settings.player_count = 2;
    // The start tap and a tap made while the computer's move is on screen, both already queued.
    SDL_Event start = mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    SDL_Event later = mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // This x only tells the later event from the start tap when it is taken off the queue below;
    // the taps themselves are placed by the pointer.
    later.button.x = 139;
    ASSERT_EQ(SDL_PushEvent(&start), 0);
    ASSERT_EQ(SDL_PushEvent(&later), 0);
    pointer_x = 260;
    pointer_y = 180;
    // One call meets both taps. The first starts the match and puts a display up, and the call
    // must then stop taking events.
    dispatch_events();
    ASSERT_EQ(screen_mode, GAME_SCREEN);
    EXPECT_TRUE(display_running()) << "the computer's move is shown";
    SDL_Event left;
    // Had the call emptied the queue, this poll would return 0 and the tap would be lost to the
    // frame after the display.
    ASSERT_EQ(SDL_PollEvent(&left), 1) << "the later tap was taken in the start's frame";
    EXPECT_EQ(left.button.x, 139);
}
