// The panel shapes, the table's green and the seat colours for two, three and four players.
#include "app/screen/draw.h"
#include "app/screen/game_screen.h"
#include "app/screen/redraw.h"
#include "screen_fixture.h"

using PanelTest = ScreenTest;

// A point to look at after one fill, and whether the fill must have coloured it. Unfilled points
// are expected to read 0, so the tests need a black screen before they draw.
struct PixelCase {
    const char *what;
    int x, y;
    bool filled;
};

TEST_F(PanelTest, TablePanelCutsThreePixelsAtEachCorner)
{
    const Uint32 green = rgb(0, 128, 0);
    // The panel covers x from 50 to 50 + 220 - 1 = 269 and y from 60 to 60 + 120 - 1 = 179. At the
    // top left, (50, 60), (51, 60) and (50, 61) stay black while (51, 61) is filled.
    fill_table_panel(SDL_Rect{50, 60, 220, 120}, green);
    const PixelCase cases[] = {
        {"top-left corner", 50, 60, false},
        {"right of it", 51, 60, false},
        {"below it", 50, 61, false},
        {"diagonal inside", 51, 61, true},
        {"top edge starts", 52, 60, true},
        {"left edge starts", 50, 62, true},
        {"top-right corner", 269, 60, false},
        {"left of it", 268, 60, false},
        {"below top-right", 269, 61, false},
        {"top edge ends", 267, 60, true},
        {"bottom-left corner", 50, 179, false},
        {"above it", 50, 178, false},
        {"right of bottom-left", 51, 179, false},
        {"left edge ends", 50, 177, true},
        {"bottom-right corner", 269, 179, false},
        {"bottom edge ends", 267, 179, true},
        {"right edge ends", 269, 177, true},
        {"middle", 160, 120, true},
        {"outside left", 49, 100, false},
        {"outside below", 100, 180, false},
    };
    for (const PixelCase &c : cases)
        EXPECT_EQ(pixel(c.x, c.y), c.filled ? green : 0u) << c.what;
}

TEST_F(PanelTest, SeatPanelCutsOnlyTheCornerPixel)
{
    const Uint32 red = rgb(128, 32, 32);
    // This rectangle ends at x 319 and y 239, the last column and row of the screen, so the right
    // and bottom corners also show that the edge pixels are still drawn.
    fill_seat_panel(SDL_Rect{50, 185, 270, 55}, red);
    const PixelCase cases[] = {
        {"top-left corner", 50, 185, false},
        {"right of it", 51, 185, true},
        {"below it", 50, 186, true},
        {"top-right corner", 319, 185, false},
        {"left of it", 318, 185, true},
        {"bottom-left corner", 50, 239, false},
        {"above it", 50, 238, true},
        {"bottom-right corner", 319, 239, false},
        {"above bottom-right", 319, 238, true},
        {"outside left", 49, 200, false},
    };
    for (const PixelCase &c : cases)
        EXPECT_EQ(pixel(c.x, c.y), c.filled ? red : 0u) << c.what;
}

TEST_F(PanelTest, PanelsTooSmallDrawNothing)
{
    fill_table_panel(SDL_Rect{10, 10, 5, 40}, rgb(0, 128, 0));
    fill_table_panel(SDL_Rect{10, 10, 40, 5}, rgb(0, 128, 0));
    fill_seat_panel(SDL_Rect{10, 10, 3, 40}, rgb(0, 128, 0));
    fill_seat_panel(SDL_Rect{10, 10, 40, 3}, rgb(0, 128, 0));
    // The four rectangles lie within 10 to 49 both ways. The scan goes two pixels further on each
    // side, so a stray pixel just outside a refused panel is found as well. The first wrong pixel
    // ends the test.
    for (int y = 8; y < 52; y++)
        for (int x = 8; x < 52; x++)
            ASSERT_EQ(pixel(x, y), 0u) << x << ", " << y;
}

// Points inside each seat panel that no card covers, and a point of each unused column.
struct SeatCase {
    const char *what;
    int players;
    // Index of the player to move, with 0 for the human at the bottom. That seat is expected in
    // red (128, 32, 32) and the other seats in use in dark green (32, 64, 32).
    int current;
    int x, y;
    int r, g, b;
};

TEST_F(PanelTest, SeatsFollowThePlayerCountAndShowWhoseTurnItIs)
{
    const SeatCase cases[] = {
        {"2p: human's seat while human plays", 2, 0, 60, 200, 128, 32, 32},
        {"2p: top seat belongs to player 1", 2, 0, 20, 20, 32, 64, 32},
        {"2p: top seat while player 1 plays", 2, 1, 20, 20, 128, 32, 32},
        {"2p: human's seat while player 1 plays", 2, 1, 60, 200, 32, 64, 32},
        {"2p: no right column", 2, 1, 300, 100, 0, 0, 0},
        {"2p: no left column", 2, 1, 20, 100, 0, 0, 0},
        {"3p: right column is player 1", 3, 1, 280, 177, 128, 32, 32},
        {"3p: top is player 2", 3, 1, 20, 20, 32, 64, 32},
        {"3p: top while player 2 plays", 3, 2, 20, 20, 128, 32, 32},
        {"3p: left column stays black", 3, 2, 20, 100, 0, 0, 0},
        {"4p: left column is player 3", 4, 3, 20, 237, 128, 32, 32},
        {"4p: right column while player 3 plays", 4, 3, 280, 177, 32, 64, 32},
        {"4p: human's seat while player 3 plays", 4, 3, 60, 200, 32, 64, 32},
        {"4p: left column while human plays", 4, 0, 20, 237, 32, 64, 32},
    };
    for (const SeatCase &c : cases) {
        settings.player_count = c.players;
        game.current_player = c.current;
        // Drawing starts from black in each case, so a column expected to be empty cannot be
        // showing a panel left by an earlier case with more players.
        SDL_FillRect(screen, NULL, 0);
        draw_hands();
        EXPECT_EQ(pixel(c.x, c.y), rgb(c.r, c.g, c.b)) << c.what;
    }
}

TEST_F(PanelTest, GameScreenShowsTheGreenTableBetweenTheSeats)
{
    screen_mode = GAME_SCREEN;
    // Four players put a seat in the left column, so the black pixel at x 47 is a gap between two
    // drawn panels. The black pixel at (50, 60) is the table's cut corner.
    settings.player_count = 4;
    redraw_screen(screen);
    EXPECT_EQ(pixel(55, 65), rgb(0, 128, 0));
    EXPECT_EQ(pixel(50, 60), 0u);
    EXPECT_EQ(pixel(47, 120), 0u) << "the gap between the left seat and the table";
}
