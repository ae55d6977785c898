// A real 320 x 240 16-bit screen of SDL's dummy driver, the popup prepared on it, and a clock the test sets.
#pragma once

#include "exp/exp.h"
#include "exp/popup.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

// The popup's internal records and clock, which these tests drive directly.
using namespace exp_internal;

extern Uint32 test_now;  // what the popup's clock reads

class PopupScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Paints the whole screen in the background colour, as the game's redraw would before the popup.
    void clear();
    // Sets the clock, clears the screen and draws one frame of the popup.
    void draw_at(Uint32 now);
    Uint16 pixel(int x, int y) const;  // background outside the screen
    Uint16 rgb(Uint8 r, Uint8 g, Uint8 b) const;
    Uint16 background() const { return rgb(back[0], back[1], back[2]); }
    // True when the screen is all background.
    bool untouched() const;
    // True when the badge's top-left corner is at (x, y): its see-through corner, edges and a yellow
    // stroke pixel are where the picture has them, and the pixels just outside are background. Rows
    // below the screen's edge are not checked.
    bool badge_at(int x, int y) const;
    // The pure yellow pixels in the text area (right of the badge), as (x, y) pairs.
    std::set<std::pair<int, int>> yellow_text_pixels() const;

    SDL_Surface *screen = nullptr;
    Uint8 back[3] = {0, 0, 255};  // blue: none of the popup's colours
};

// The mapped colours of the bar and the badge.
constexpr Uint8 FILL[3] = {101, 143, 101};
constexpr Uint8 LIGHT[3] = {127, 165, 127};
constexpr Uint8 DARK[3] = {81, 113, 81};
constexpr Uint8 YELLOW[3] = {255, 255, 0};
