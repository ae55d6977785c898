// What the rules stop to show, on the screen: each kind's line and place over the picture, its frames
// counted out by the frame loop, and the input that waits for the frame after it.
#include "app/frame_loop.h"
#include "app/screen/displays.h"
#include "app/screen/draw.h"
#include "app/screen/redraw.h"
#include "events.h"
#include "screen_fixture.h"

#include <cstring>
#include <vector>

class DisplaysTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // After a display the rules wait for the human.
        human_to_move();
    }

    static std::vector<Uint16> screen_pixels()
    {
        std::vector<Uint16> pixels(SCREEN_WIDTH * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            std::memcpy(&pixels[y * SCREEN_WIDTH], (Uint8 *)screen->pixels + y * screen->pitch, SCREEN_WIDTH * 2);
        return pixels;
    }
};

TEST_F(DisplaysTest, EachKindShowsItsLineWhereItBelongsForItsFrames)
{
    const struct {
        const char *what;
        Display display;
        const char *line;  // null: none
        int x, y;
        bool redraws;  // false: over the picture already on the screen
    } cases[] = {
        {"a computer's move", {DISPLAY_MOVE, 3, 1}, nullptr, 0, 0, true},
        {"the opening sweep", {DISPLAY_OPENING_SWEEP, 2, 1}, "Escoba de mano.", 110, 120, true},
        {"the last cards", {DISPLAY_LAST_CARDS, 1, -1}, "Ultimas cartas.", 120, 110, true},
        {"the new hand", {DISPLAY_NEW_HAND, 4, -1}, "Nueva mano. Barajando...", 100, 110, true},
        {"the human's win", {DISPLAY_WINNER, 2, 0}, "Has ganado la partida.", 100, 120, false},
        {"player 2's win", {DISPLAY_WINNER, 3, 1}, "Ha ganado el jugador 2.", 100, 120, false},
        {"player 4's win", {DISPLAY_WINNER, 1, 3}, "Ha ganado el jugador 4.", 100, 120, false},
    };
    for (const auto &c : cases) {
        SetUp();
        redraw_screen(screen);
        // A mark that only a redraw takes away.
        fill_rect(screen, 300, 100, 2, 2, rgb(255, 0, 255));
        const std::vector<Uint16> before = screen_pixels();
        if (c.redraws)
            redraw_screen(screen);
        if (c.line)
            draw_text_shadowed(screen, c.line, c.x, c.y, 255, 255, 255);
        const std::vector<Uint16> expected = screen_pixels();
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            std::memcpy((Uint8 *)screen->pixels + y * screen->pitch, &before[y * SCREEN_WIDTH], SCREEN_WIDTH * 2);

        show_display(c.display);
        EXPECT_TRUE(screen_pixels() == expected) << c.what;
        int frames = 0;
        for (; display_running() && frames <= c.display.frames; frames++)
            run_frame();
        EXPECT_EQ(frames, c.display.frames) << c.what;
        std::vector<Uint16> after = screen_pixels();
        redraw_screen(screen);
        EXPECT_TRUE(after == screen_pixels()) << c.what << ": the frame that ends it redraws the game screen";
    }
}

TEST_F(DisplaysTest, KeysDuringTheOpeningSweepWaitForTheFrameAfterIt)
{
    // The hand's four table cards make fifteen and the human, first to move, dealt nothing: the dealer is
    // player 1, and the human's Escape and Tab wait while its sweep is shown.
    game.opening_pending = 1;
    game.table[0] = card(0, 9);
    game.table[1] = card(0, 0);
    game.table[2] = card(1, 1);
    game.table[3] = card(2, 1);
    run_frame();
    ASSERT_TRUE(display_running()) << "the sweep is shown";
    for (SDL_Event event : {key(SDLK_TAB), key(SDLK_ESCAPE)})
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    for (int frame = 0; frame < NOTICE_FRAMES; frame++) {
        EXPECT_EQ(screen_mode, GAME_SCREEN) << "frame " << frame;
        EXPECT_EQ(show_details, 0) << "frame " << frame;
        run_frame();
    }
    EXPECT_FALSE(display_running());
    EXPECT_EQ(game.sheets[1].sweeps, 1) << "the sweep was played once shown";
    run_frame();
    EXPECT_EQ(show_details, 1);
    EXPECT_EQ(screen_mode, MENU_SCREEN);
}
