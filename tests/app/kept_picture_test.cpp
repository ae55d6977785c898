// The frame loop keeps its last picture while nothing it is drawn from changed: what it keeps is always
// what a full redraw would draw, and a display flips the popup while it moves.
#include "app/frame_loop.h"
#include "app/screen/displays.h"
#include "app/screen/draw.h"
#include "app/screen/redraw.h"
#include "events.h"
#include "exp/exp.h"
#include "screen_fixture.h"

#include <cstring>
#include <vector>

class KeptPictureTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The human to play a hand of three.
        human_to_move();
        game.hands[0][1] = card(1, 6);
        game.hands[0][2] = card(3, 9);
    }

    void TearDown() override
    {
        // Whatever a test queued leaves undrawn, and the popup goes back to not drawing at all.
        exp_popup_enable(0);
        while (exp_popup_pending())
            exp_popup_draw();
        exp_popup_enable(1);
        exp_popup_release();
        exp_popup_set_clock(nullptr);
    }

    static std::vector<Uint8> shown()
    {
        std::vector<Uint8> pixels(SCREEN_WIDTH * 2 * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            std::memcpy(&pixels[y * SCREEN_WIDTH * 2], (Uint8 *)screen->pixels + y * screen->pitch, SCREEN_WIDTH * 2);
        return pixels;
    }
};

// The popup's clock, which only the test moves.
static Uint32 popup_time = 0;

static Uint32 test_clock()
{
    return popup_time;
}

// A popup queued a second ago: it rests with its title on the bar.
static void queue_resting_popup(void)
{
    popup_time = 1000;
    exp_popup_notify(3, 10, "Siete de oros", "El siete de oros en una escoba");
    popup_time = 2000;
}

struct SourceCase {
    const char *what;
    void (*change)(void);
};

TEST_F(KeptPictureTest, AFrameAfterAnyChangeShowsWhatAFullRedrawDraws)
{
    // Changes made without an event, as the engine or a display makes them between two frames.
    const SourceCase cases[] = {
        {"nothing", [] {}},
        {"a card laid on the table", [] { game.table[3] = card(0, 6); }},
        {"a card marked for a take", [] { game.table[0].marked = 1; }},
        {"a card gone from the human's hand", [] { game.hands[0][1] = empty_card(); }},
        {"a computer player's hand", [] { game.hands[1][1] = card(1, 1); }},
        {"the points", [] { game.sheets[0].points = 7; }},
        {"the turn", [] { game.current_player = 1; }},
        {"the details panel", [] { show_details = 1; }},
        {"the screen", [] { screen_mode = MENU_SCREEN; }},
        {"the players' count", [] { settings.player_count = 4; }},
        {"a notice held over the picture",
         [] {
             show_display(Display{DISPLAY_LAST_CARDS, 2, -1});
         }},
        {"a display held over the picture",
         [] {
             show_display(Display{DISPLAY_MOVE, 1, 1});
         }},
        {"the winner's line over the picture",
         [] {
             show_display(Display{DISPLAY_WINNER, 1, 1});
         }},
        {"a popup queued", queue_resting_popup},
        {"a forced flip", [] { force_next_flip(); }},
    };
    for (const SourceCase &c : cases) {
        SetUp();
        exp_popup_init(screen);
        exp_popup_set_clock(test_clock);
        run_frame();
        run_frame();
        c.change();
        // A display's own frames come first; the frame after them is the one compared.
        run_displays_out();
        run_frame();
        const std::vector<Uint8> kept = shown();
        redraw_screen(screen);
        EXPECT_TRUE(kept == shown()) << c.what;
        TearDown();
    }
}

TEST_F(KeptPictureTest, OnlyAFrameWithInputOrAChangeRedraws)
{
    run_frame();
    // A mark on the screen stays exactly as long as no redraw comes over it.
    const Uint32 mark = rgb(255, 0, 255);
    fill_rect(screen, 300, 100, 2, 2, mark);
    run_frame();
    EXPECT_EQ(pixel(300, 100), mark) << "a frame that changes nothing keeps the picture";
    SDL_Event unused = key(SDLK_x);
    ASSERT_EQ(SDL_PushEvent(&unused), 0);
    run_frame();
    EXPECT_NE(pixel(300, 100), mark) << "any input redraws, even one that changes nothing";

    fill_rect(screen, 300, 100, 2, 2, mark);
    exp_popup_init(screen);
    exp_popup_set_clock(test_clock);
    queue_resting_popup();
    run_frame();
    EXPECT_NE(pixel(300, 100), mark) << "a popup queued redraws";
    fill_rect(screen, 300, 100, 2, 2, mark);
    run_frame();
    EXPECT_EQ(pixel(300, 100), mark) << "a popup standing still keeps the picture";
}

TEST_F(KeptPictureTest, ADisplayFlipsThePopupWhileItMoves)
{
    exp_popup_init(screen);
    redraw_screen(screen);
    exp_popup_notify(3, 10, "Siete de oros", "");
    const unsigned long flips = flips_made;
    // 200 ms of frames on SDL's clock: the popup rises from below the screen and widens its bar.
    show_display(Display{DISPLAY_MOVE, 20, 1});
    run_displays_out();
    EXPECT_GT(flips_made, flips + 5);
}
