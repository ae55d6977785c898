// The shadowed text primitive, the panel of counts and the point totals at their places.
#include "app/screen/draw.h"
#include "app/screen/game_screen.h"
#include "app/screen/redraw.h"
#include "app/screen/texts.h"
#include "screen_fixture.h"

#include <string>
#include <vector>

using TextTest = ScreenTest;

// Only the right and bottom edges are compared for the shadow. The text is drawn over it, so the
// shadow's own left and top pixels may be covered, while its last column and row stick out past
// all the white ink.
TEST_F(TextTest, ShadowSitsOnePixelRightAndBelow)
{
    // Green is neither the text's white nor the shadow's black, so no background pixel gets into
    // either box.
    const Uint32 green = rgb(0, 128, 0);
    SDL_FillRect(screen, NULL, green);
    draw_text_shadowed(screen, "Escobas: 3", 40, 40, 255, 255, 255);
    InkBox white, black;
    for (int y = 0; y < SCREEN_HEIGHT; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++) {
            // Only full white counts. The blended, paler pixels at a glyph's edge are left out,
            // and likewise on the black side.
            if (pixel(x, y) == rgb(255, 255, 255))
                white.add(x, y);
            if (pixel(x, y) == rgb(0, 0, 0))
                black.add(x, y);
        }
    ASSERT_GE(white.x1, 0) << "the text shows in white";
    ASSERT_GE(black.x1, 0) << "the shadow shows in black";
    // A lower bound only, since a glyph's ink may start some pixels inside the position it is
    // drawn at.
    EXPECT_GE(white.x0, 40);
    EXPECT_GE(white.y0, 40);
    EXPECT_EQ(black.x1, white.x1 + 1);
    EXPECT_EQ(black.y1, white.y1 + 1);
}

TEST_F(TextTest, NothingToDrawIsHarmless)
{
    draw_text_shadowed(screen, "", 10, 10, 255, 255, 255);
    draw_text_shadowed(screen, nullptr, 10, 10, 255, 255, 255);
    font = nullptr;
    draw_text_shadowed(screen, "Total: 3", 10, 10, 255, 255, 255);
    // The block starts above and left of (10, 10) and reaches past it, so white ink from any of
    // the three calls would show as a pixel other than 0.
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 80; x++)
            ASSERT_EQ(pixel(x, y), 0u);
}

// The game font's glyphs loaded at start-up draw the pixels that glyphs loaded by each line's own
// drawing draw: both languages, an accented letter, digits, a centred line.
TEST_F(TextTest, PreparedGlyphsDrawAsGlyphsLoadedByTheLine)
{
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows:
    // the c of "cords" would become part of it.
    const char *const lines[] = {"R\xe9"
                                 "cords",
                                 "Ha ganado el jugador 3.", "Sietes: 10", "7 of coins: 4", "Tolvanda, by Quenvar."};
    // Each run opens the font anew, so no glyph loaded in one run is there for the other. If the
    // font can't be opened the result is empty, which the caller's assertion catches.
    auto draw_lines = [&](bool prepare) {
        font = TTF_OpenFont("data/pixelberry.ttf", 8);
        if (!font)
            return std::vector<Uint16>();
        if (prepare)
            prepare_text_glyphs();
        SDL_FillRect(screen, NULL, rgb(32, 64, 32));
        int y = 20;
        for (const char *line : lines) {
            draw_text_shadowed(screen, line, anchored_x(line, ANCHOR_CENTRE, 160), y, 255, 255, 255);
            y += 12;
        }
        std::vector<Uint16> drawn;
        for (int py = 0; py < SCREEN_HEIGHT; py++)
            for (int px = 0; px < SCREEN_WIDTH; px++)
                drawn.push_back((Uint16)pixel(px, py));
        // Done before the font is closed and before the next run, so that the second run has to
        // render its lines instead of drawing those left from the first.
        forget_rendered_text();
        TTF_CloseFont(font);
        // The font opened here is closed by now, so the global must point at the shared one again.
        font = shared_font;
        return drawn;
    };
    const std::vector<Uint16> loaded_by_lines = draw_lines(false);
    ASSERT_FALSE(loaded_by_lines.empty());
    // Two blank pictures would be equal too, so some full white must be there before the
    // comparison means anything.
    EXPECT_NE(std::count(loaded_by_lines.begin(), loaded_by_lines.end(), (Uint16)rgb(255, 255, 255)), 0);
    EXPECT_EQ(draw_lines(true), loaded_by_lines);
}

// Lines kept rendered draw what rendering them anew draws: a line again, in another colour, with one
// character changed, a line too long to keep, and far more lines and colours of a line than are kept,
// twice over, so that lines meet in the places they are kept in.
TEST_F(TextTest, KeptLinesDrawAsLinesRenderedAnew)
{
    struct Drawn {
        std::string text;
        Uint8 r, g, b;
    };
    std::vector<Drawn> lines = {
        {"Total: 3", 255, 255, 255},
        {"Total: 3", 255, 220, 0},
        {"Total: 4", 255, 255, 255},
        {"Total: 3", 255, 255, 255},
        {"Has conseguido todos los oros y todos los sietes, dos veces.", 255, 255, 255},
        {"Has conseguido todos los oros y todos los sietes, dos veces.", 255, 255, 255},
    };
    // Each pass adds 1200 lines, and the second repeats the first in the same order, long after
    // its lines were first drawn.
    for (int pass = 0; pass < 2; pass++)
        for (int n = 0; n < 600; n++) {
            lines.push_back({"Puntos: " + std::to_string(n), 255, 255, 255});
            // The remainder goes into green and the quotient into blue, so all 600 colours differ:
            // 255 gives (255, 255, 0), 256 gives (255, 0, 100) and 599 gives (255, 87, 200).
            lines.push_back({"Total: 3", 255, (Uint8)(n % 256), (Uint8)(n / 256 * 100)});
        }
    // The reference drawing goes straight to SDL_ttf and keeps nothing. A failed assertion in here
    // leaves only the lambda, not the test.
    auto blit_rendered = [&](const char *text, int x, int y, SDL_Color colour) {
        SDL_Surface *rendered = TTF_RenderText_Blended(font, text, colour);
        ASSERT_NE(rendered, nullptr);
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_BlitSurface(rendered, NULL, screen, &at);
        SDL_FreeSurface(rendered);
    };
    // The band the lines are drawn in.
    auto band = [&] {
        std::vector<Uint32> all;
        for (int y = 38; y < 54; y++)
            for (int x = 28; x < SCREEN_WIDTH; x++)
                all.push_back(pixel(x, y));
        return all;
    };
    for (const Drawn &line : lines) {
        SCOPED_TRACE(line.text);
        SDL_FillRect(screen, NULL, rgb(0, 128, 0));
        // Shadow first, then the text on top. The other way round, black would cover part of the
        // letters.
        blit_rendered(line.text.c_str(), 31, 41, SDL_Color{0, 0, 0, 0});
        blit_rendered(line.text.c_str(), 30, 40, SDL_Color{line.r, line.g, line.b, 0});
        const std::vector<Uint32> anew = band();
        // Cleared again, or the second drawing would blend its soft edges with the first one's.
        SDL_FillRect(screen, NULL, rgb(0, 128, 0));
        draw_text_shadowed(screen, line.text.c_str(), 30, 40, line.r, line.g, line.b);
        ASSERT_EQ(band(), anew);
    }
}

// The position is the one handed to draw_text_shadowed, not the corner of the ink.
struct Line {
    std::string text;
    int x, y;
};

struct LinesCase {
    const char *what;
    int players;
    bool details;  // draw_score_details alone, else draw_totals alone
    std::vector<Line> lines;
};

static std::vector<Line> block(int cards, int coins, int sevens, int velos, int sweeps, int x, int y)
{
    return {{"Cartas: " + std::to_string(cards), x, y},
            {"Oros: " + std::to_string(coins), x, y + 8},
            {"Sietes: " + std::to_string(sevens), x, y + 16},
            {"Velos: " + std::to_string(velos), x, y + 24},
            {"Escobas: " + std::to_string(sweeps), x, y + 32}};
}

static std::vector<Line> join(std::vector<Line> a, const std::vector<Line> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TextTest, CountsAndTotalsStandWhereEachSideSits)
{
    // Sheets with distinct counts, so that every line shows whose counts it sums.
    const ScoreSheet sheets[4] = {{10, 2, 1, 0, 1, 7}, {5, 3, 2, 1, 0, 4}, {4, 1, 1, 0, 2, 0}, {6, 4, 0, 0, 3, 0}};
    // With four players, 0 and 2 are one side and 1 and 3 the other: cards 10 + 4 = 14 and 5 + 6 =
    // 11, coins 2 + 1 = 3 and 3 + 4 = 7. Player 1's block stands at (2, 1) in a game of two, but
    // at (225, 10) with three, where player 2 takes (2, 1).
    const LinesCase cases[] = {
        {"2p details", 2, true, join(block(10, 2, 1, 0, 1, 245, 185), block(5, 3, 2, 1, 0, 2, 1))},
        {"3p details", 3, true,
         join(join(block(10, 2, 1, 0, 1, 245, 185), block(5, 3, 2, 1, 0, 225, 10)), block(4, 1, 1, 0, 2, 2, 1))},
        {"4p details sum the partners", 4, true, join(block(14, 3, 2, 0, 3, 245, 185), block(11, 7, 2, 1, 3, 225, 10))},
        {"2p totals", 2, false, {{"Total: 7", 245, 225}, {"Total: 4", 51, 35}}},
        {"3p totals", 3, false, {{"Total: 7", 245, 225}, {"Total: 4", 275, 2}, {"Total: 0", 51, 35}}},
        {"4p totals sum the partners", 4, false, {{"Total: 7", 245, 225}, {"Total: 4", 275, 2}}},
    };
    // Made with the screen's depth and masks, so that raw pixel values of the two surfaces can be
    // compared.
    SDL_Surface *expected = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, 16, screen->format->Rmask,
                                                 screen->format->Gmask, screen->format->Bmask, 0);
    for (const LinesCase &c : cases) {
        settings.player_count = c.players;
        // All four sheets are filled whatever the number of players, so a count wrongly taken from
        // someone not playing would change a line.
        for (int p = 0; p < 4; p++)
            game.sheets[p] = sheets[p];
        SDL_FillRect(screen, NULL, 0);
        if (c.details)
            draw_score_details();
        else
            draw_totals();
        SDL_FillRect(expected, NULL, 0);
        for (const Line &line : c.lines)
            draw_text_shadowed(expected, line.text.c_str(), line.x, line.y, 255, 255, 255);
        // Counts what was drawn, because two black surfaces would also match.
        int lit = 0;
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++) {
                ASSERT_EQ(pixel(x, y), pixel(expected, x, y)) << c.what << " at " << x << ", " << y;
                lit += pixel(x, y) != 0;
            }
        EXPECT_GT(lit, 0) << c.what;
    }
    SDL_FreeSurface(expected);
}

TEST_F(TextTest, DetailPanelOnlyWhileSwitchedOn)
{
    screen_mode = GAME_SCREEN;
    settings.player_count = 2;
    redraw_screen(screen);
    // "Cartas" of the top block would be the only text at (5, 1) .. (40, 8).
    auto lit_top_left = [&] {
        // Any pixel that differs from the table's background colour counts, be it text or shadow.
        int lit = 0;
        for (int y = 1; y < 9; y++)
            for (int x = 5; x < 40; x++)
                lit += pixel(x, y) != rgb(32, 64, 32);
        return lit;
    };
    EXPECT_EQ(lit_top_left(), 0);
    show_details = 1;
    redraw_screen(screen);
    EXPECT_GT(lit_top_left(), 0);
}

TEST_F(TextTest, EveryPanelLineIsWholeOnScreenAndClearOfTheOthers)
{
    // The widest counts a hand can show, so that no line is narrower than it can get.
    for (int p = 0; p < 4; p++)
        game.sheets[p] = ScoreSheet{40, 10, 4, 1, 10, 31};
    for (int players = 2; players <= 4; players++) {
        SCOPED_TRACE("players " + std::to_string(players));
        settings.player_count = players;
        // Room for the details and the totals together, as both go into this one array.
        TextLine lines[2 * MAX_PANEL_LINES];
        int count = detail_panel_lines(lines);
        // Three players are three sides, 3 * 5 = 15 lines. Two players, or four in pairs, are two
        // sides and give 10.
        ASSERT_EQ(count, players == 3 ? 15 : 10) << "five counts for each side";
        // The totals are appended behind the details, so the check for overlaps also sets one
        // panel against the other.
        count += total_lines(lines + count);
        const std::vector<InkBox> boxes = line_inks(lines, count);
        // Ink may reach the last row but one at most. A line cut off by the screen's edge would
        // have ink in the last row, SCREEN_HEIGHT - 1.
        for (int i = 0; i < count; i++)
            EXPECT_LE(boxes[i].y1, SCREEN_HEIGHT - 2) << lines[i].text << " is cut at the bottom";
        expect_apart(lines, boxes);
    }
}
