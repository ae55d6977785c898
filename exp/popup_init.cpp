// Preparing and freeing the popup's pictures and font, all built into the program.
#include "exp/exp.h"
#include "exp/popup.h"

using namespace exp_internal;

namespace {

// Loads a built-in bitmap into a 16-bit (5-6-5) surface keyed on magenta; null when anything fails.
SDL_Surface *load_builtin(const unsigned char *bmp, std::size_t size)
{
    SDL_Surface *loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp, static_cast<int>(size)), 1);
    if (!loaded)
        return nullptr;
    SDL_Surface *picture = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCCOLORKEY, loaded->w, loaded->h, 16, 0, 0, 0, 0);
    if (picture) {
        SDL_BlitSurface(loaded, nullptr, picture, nullptr);
        // Keyed on the picture's own format, which is the one its pixels are compared in.
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, 255, 0, 255));
    }
    SDL_FreeSurface(loaded);
    return picture;
}

}  // namespace

void exp_popup_init(SDL_Surface *screen)
{
    // A second call replaces the pictures rather than leaking the first ones.
    exp_popup_release();
    popup_screen = screen;
    std::size_t size = 0;
    const unsigned char *bmp = popup_badge_bmp(size);
    popup_badge = load_builtin(bmp, size);
    bmp = popup_bar_end_bmp(size);
    popup_bar_end = load_builtin(bmp, size);
    // The game has opened SDL_ttf already; a second TTF_Init only counts up. The font is opened once
    // and kept to the end of the program.
    if (popup_font || popup_font_size == 0 || TTF_Init() != 0)
        return;
    SDL_RWops *stream = SDL_RWFromConstMem(popup_font_data, static_cast<int>(popup_font_size));
    if (stream)
        popup_font = TTF_OpenFontRW(stream, 1, 8);
}

void exp_popup_release(void)
{
    popup_screen = nullptr;
    if (popup_badge)
        SDL_FreeSurface(popup_badge);
    if (popup_bar_end)
        SDL_FreeSurface(popup_bar_end);
    popup_badge = nullptr;
    popup_bar_end = nullptr;
}
