// A real 16-bit screen on SDL's dummy video driver with the game's pictures and font, for pixel checks.
#pragma once

#include "ai/ai.h"
#include "app/frame_loop.h"
#include "app/menu_requests.h"
#include "app/screen/cursor.h"
#include "app/screen/displays.h"
#include "app/screen/draw.h"
#include "app/screen/frame_timing.h"
#include "app/screen/hint.h"
#include "app/screen/images.h"
#include "app/screen/menu.h"
#include "app/state/app_state.h"
#include "game/output.h"
#include "game/state.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        shared_screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, 0);
        ASSERT_NE(shared_screen, nullptr);
        ASSERT_EQ(shared_screen->format->BitsPerPixel, 16);
        ASSERT_EQ(TTF_Init(), 0);
        // The tests run in the source tree, where the game finds its pictures and font.
        shared_font = TTF_OpenFont("data/pixelberry.ttf", 8);
        ASSERT_NE(shared_font, nullptr);
        ASSERT_EQ(load_images(), nullptr);
    }

    static void TearDownTestSuite()
    {
        release_images();
        forget_rendered_text();
        TTF_CloseFont(shared_font);
        TTF_Quit();
        SDL_Quit();
    }

    void SetUp() override
    {
        reset_app_state();
        reset_game_state();
        reset_engine_output();
        reset_cursor();
        reset_frame_timing();
        reset_display();
        reset_hint();
        forget_rendered_text();
        seat_computer_players(&normal_player);
        screen = shared_screen;
        font = shared_font;
        for (Card &card : game.table)
            card = empty_card();
        for (auto &hand : game.hands)
            for (Card &card : hand)
                card = empty_card();
        SDL_FillRect(screen, NULL, 0);
    }

    // The game screen of a two-player match with the human to move and the turns due all played: a card
    // in each hand and one on the table, so that a frame changes nothing by itself.
    static void human_to_move()
    {
        screen_mode = GAME_SCREEN;
        settings.player_count = 2;
        game.current_player = 0;
        game.opening_pending = 0;
        game.hands[0][0] = card(0, 2);
        game.hands[1][0] = card(2, 4);
        game.table[0] = card(2, 1);
    }

    // Runs the frames of the display running and of every display after it, as the frame loop does.
    static void run_displays_out()
    {
        while (display_running())
            run_frame();
    }

    static Card empty_card() { return Card{EMPTY_SUIT, 0, 0, 0}; }
    static Card card(int suit, int rank, int marked = 0) { return Card{suit, rank, 0, marked}; }

    static Uint32 rgb(int r, int g, int b) { return SDL_MapRGB(screen->format, (Uint8)r, (Uint8)g, (Uint8)b); }

    static Uint32 pixel(SDL_Surface *surface, int x, int y)
    {
        const Uint8 *row = (const Uint8 *)surface->pixels + y * surface->pitch;
        return ((const Uint16 *)row)[x];
    }
    static Uint32 pixel(int x, int y) { return pixel(screen, x, y); }

    // A picture as the screen shows it after blitting: picture, then shade on top when asked.
    static SDL_Surface *composed(SDL_Surface *picture, bool shaded)
    {
        SDL_Surface *out = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, 16, screen->format->Rmask,
                                                screen->format->Gmask, screen->format->Bmask, 0);
        SDL_BlitSurface(picture, NULL, out, NULL);
        if (shaded)
            SDL_BlitSurface(images.card_shade, NULL, out, NULL);
        return out;
    }

    // True when the screen shows picture (optionally shaded) with its top-left corner at (x, y).
    static ::testing::AssertionResult shows(SDL_Surface *picture, int x, int y, bool shaded = false)
    {
        SDL_Surface *expected = composed(picture, shaded);
        for (int py = 0; py < expected->h; py++)
            for (int px = 0; px < expected->w; px++)
                if (x + px < SCREEN_WIDTH && y + py < SCREEN_HEIGHT &&
                    pixel(screen, x + px, y + py) != pixel(expected, px, py)) {
                    SDL_FreeSurface(expected);
                    return ::testing::AssertionFailure()
                           << "pixel (" << x + px << ", " << y + py << ") differs from the picture";
                }
        SDL_FreeSurface(expected);
        return ::testing::AssertionSuccess();
    }

    // Where a drawn thing's ink lies on the screen; x1 and y1 are inclusive, x1 < 0 when there is none.
    struct InkBox {
        int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
        void add(int x, int y)
        {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
        bool apart_from(const InkBox &b) const { return x1 < b.x0 || b.x1 < x0 || y1 < b.y0 || b.y1 < y0; }
    };

    // The ink of each line (text and shadow), each drawn alone on a black screen, after checking that it
    // shows and is not cut at the screen's left, top or right edge.
    static std::vector<InkBox> line_inks(const TextLine *lines, int count)
    {
        std::vector<InkBox> boxes;
        for (int i = 0; i < count; i++) {
            SDL_FillRect(screen, NULL, 0);
            draw_text_shadowed(screen, lines[i].text, lines[i].x, lines[i].y, 255, 255, 255);
            InkBox box;
            for (int y = 0; y < SCREEN_HEIGHT; y++)
                for (int x = 0; x < SCREEN_WIDTH; x++)
                    if (pixel(x, y) != 0)
                        box.add(x, y);
            int w = 0, h = 0;
            EXPECT_EQ(TTF_SizeText(font, lines[i].text, &w, &h), 0);
            EXPECT_GE(box.x1, 0) << lines[i].text << " shows nothing";
            EXPECT_GE(box.x0, 0) << lines[i].text;
            EXPECT_GE(box.y0, 0) << lines[i].text;
            EXPECT_LE(lines[i].x + w, SCREEN_WIDTH - 1) << lines[i].text << " runs past the right edge";
            boxes.push_back(box);
        }
        return boxes;
    }

    // Every pair of lines apart on the screen.
    static void expect_apart(const TextLine *lines, const std::vector<InkBox> &boxes)
    {
        for (size_t i = 0; i < boxes.size(); i++)
            for (size_t j = i + 1; j < boxes.size(); j++)
                EXPECT_TRUE(boxes[i].apart_from(boxes[j]))
                    << lines[i].text << " at " << lines[i].x << "," << lines[i].y << " overlaps " << lines[j].text
                    << " at " << lines[j].x << "," << lines[j].y;
    }

    static SDL_Surface *face(int suit, int rank) { return images.card_faces[suit * 10 + rank]; }

    static SDL_Surface *shared_screen;
    static TTF_Font *shared_font;
};
