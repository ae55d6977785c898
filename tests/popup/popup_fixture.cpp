// The popup test screen: SDL's dummy video driver and SDL_ttf, with the popup set up afresh for every test.
#include "popup_fixture.h"

// Gives each popup test the same starting point and lets it read the result from the screen's own
// pixels. SetUp resets the popup, points its clock at test_now and hands it the shared surface;
// draw_at then moves test_now, repaints the background and draws one frame. The checks compare
// 16-bit pixel values with colours mapped through the same surface format, so matches are exact.
Uint32 test_now = 0;

static Uint32 read_test_clock()
{
    return test_now;
}

// One screen for the whole run: SDL is started once and left to the end of the process, as in the game.
static SDL_Surface *open_screen()
{
    // The initialiser runs once. A failure is kept as null too, so each later SetUp stops at its
    // first assertion.
    static SDL_Surface *opened = [] {
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
            return static_cast<SDL_Surface *>(nullptr);
        return SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    }();
    return opened;
}

void PopupScreen::SetUp()
{
    screen = open_screen();
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    // pixel() reads the surface as Uint16, so another depth would give it wrong values.
    ASSERT_EQ(screen->format->BitsPerPixel, 16);
    popup_reset();
    test_now = 0;
    popup_set_clock(read_test_clock);
    exp_popup_init(screen);
    clear();
}

void PopupScreen::TearDown()
{
    popup_reset();
}

void PopupScreen::clear()
{
    SDL_FillRect(screen, nullptr, background());
}

void PopupScreen::draw_at(Uint32 now)
{
    test_now = now;
    clear();
    exp_popup_draw();
}

Uint16 PopupScreen::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= screen->w || y >= screen->h)
        return background();
    // pitch counts bytes and may include padding, so the row is found in bytes before the cast to
    // pixels.
    const Uint8 *row = static_cast<const Uint8 *>(screen->pixels) + y * screen->pitch;
    return reinterpret_cast<const Uint16 *>(row)[x];
}

Uint16 PopupScreen::rgb(Uint8 r, Uint8 g, Uint8 b) const
{
    return static_cast<Uint16>(SDL_MapRGB(screen->format, r, g, b));
}

bool PopupScreen::untouched() const
{
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            if (pixel(x, y) != background())
                return false;
    return true;
}

bool PopupScreen::badge_at(int x, int y) const
{
    const Uint16 light = rgb(LIGHT[0], LIGHT[1], LIGHT[2]);
    const Uint16 dark = rgb(DARK[0], DARK[1], DARK[2]);
    const Uint16 yellow = rgb(YELLOW[0], YELLOW[1], YELLOW[2]);
    // Rows past the bottom edge pass, so a sinking badge can still be checked: at y = 238 only
    // rows 237 to 239 count.
    auto is = [&](int px, int py, Uint16 colour) { return py >= screen->h || pixel(px, py) == colour; };
    return is(x, y, background()) && is(x + 1, y, background()) && is(x, y + 1, background()) && is(x + 2, y, light) &&
           is(x, y + 2, light) && is(x + 1, y + 9, yellow) && is(x + 4, y + 9, yellow) &&
           !(y + 9 < screen->h && pixel(x + 5, y + 9) == yellow) && is(x + 2, y + 23, dark) &&
           is(x, y + 22, background()) && is(x - 1, y + 2, background()) && is(x + 2, y - 1, background());
}

std::set<std::pair<int, int>> PopupScreen::yellow_text_pixels() const
{
    const Uint16 yellow = rgb(YELLOW[0], YELLOW[1], YELLOW[2]);
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < screen->h; ++y)
        for (int x = 50; x < screen->w; ++x)
            if (pixel(x, y) == yellow)
                found.insert({x, y});
    return found;
}
