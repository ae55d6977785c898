// The text primitive and the two panel shapes everything on the game screen is built from.
#include "app/screen/draw.h"

#include "app/state/app_state.h"

#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <cstring>

// Lines rendered before, by a hash of their font, colour and text, one a slot: every redraw draws most
// of its lines as the last one did, and rendering a line cost the handheld more than blitting it (the
// records screen's 73 lines came to 1.3 million instructions a frame). A blit of the same rendering
// gives the same pixels.
enum { RENDERED_SLOTS = 256, RENDERED_TEXT_BYTES = 48 };
static struct RenderedLine {
    SDL_Surface *surface;  // null: the slot is free
    TTF_Font *font;
    Uint32 colour;
    char text[RENDERED_TEXT_BYTES];
} rendered_lines[RENDERED_SLOTS];

// The slot of the line, the text's length through *length; a text too long to keep has none (null).
static RenderedLine *slot_of(const char *text, Uint32 colour, size_t *length)
{
    *length = std::strlen(text);
    if (*length >= RENDERED_TEXT_BYTES)
        return NULL;
    Uint32 hash = 2166136261u ^ colour ^ (Uint32)(uintptr_t)font;
    for (size_t i = 0; i < *length; i++)
        hash = (hash ^ (unsigned char)text[i]) * 16777619u;
    return &rendered_lines[(hash ^ (hash >> 16)) % RENDERED_SLOTS];
}

static void blit_text(SDL_Surface *surface, const char *text, int x, int y, SDL_Color colour)
{
    const Uint32 key = (Uint32)colour.r << 16 | (Uint32)colour.g << 8 | colour.b;
    size_t length;
    RenderedLine *slot = slot_of(text, key, &length);
    SDL_Surface *rendered;
    if (slot && slot->surface && slot->font == font && slot->colour == key && std::strcmp(slot->text, text) == 0) {
        rendered = slot->surface;
    } else {
        // An empty line renders to nothing, and without a font there is nothing to render with.
        rendered = TTF_RenderText_Blended(font, text, colour);
        if (!rendered)
            return;
        if (slot) {
            if (slot->surface)
                SDL_FreeSurface(slot->surface);
            slot->surface = rendered;
            slot->font = font;
            slot->colour = key;
            std::memcpy(slot->text, text, length + 1);
        }
    }
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(rendered, NULL, surface, &at);
    if (!slot)
        SDL_FreeSurface(rendered);
}

void forget_rendered_text(void)
{
    for (RenderedLine &line : rendered_lines) {
        if (line.surface)
            SDL_FreeSurface(line.surface);
        line = RenderedLine{};
    }
}

void blit_picture(SDL_Surface *surface, SDL_Surface *picture, int x, int y)
{
    if (!picture)
        return;
    SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(picture, NULL, surface, &at);
}

void draw_text_shadowed(SDL_Surface *surface, const char *text, int x, int y, int r, int g, int b)
{
    if (!font || !surface || !text || !text[0])
        return;
    blit_text(surface, text, x + 1, y + 1, SDL_Color{0, 0, 0, 0});
    blit_text(surface, text, x, y, SDL_Color{(Uint8)r, (Uint8)g, (Uint8)b, 0});
}

void fill_rect(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour)
{
    if (!surface || surface->format->BytesPerPixel != 2) {
        SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
        SDL_FillRect(surface, &r, colour);
        return;
    }
    // Clipped to the surface; plain stores, so the blits that follow find the pixels in the cache.
    const int x0 = x > 0 ? x : 0, y0 = y > 0 ? y : 0;
    const int x1 = x + w < surface->w ? x + w : surface->w, y1 = y + h < surface->h ? y + h : surface->h;
    if (x1 <= x0 || y1 <= y0 || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0))
        return;
    // One row pixel by pixel, the others copied from it. Byte copies of the pixel: the handheld's
    // processor has no misaligned halfword stores, and nothing here proves the row aligned.
    Uint8 *first = (Uint8 *)surface->pixels + y0 * surface->pitch + x0 * 2;
    const Uint16 pixel = (Uint16)colour;
    for (int i = 0; i < x1 - x0; i++)
        std::memcpy(first + 2 * i, &pixel, 2);
    for (int row = y0 + 1; row < y1; row++)
        std::memcpy((Uint8 *)surface->pixels + row * surface->pitch + x0 * 2, first, (size_t)(x1 - x0) * 2);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

void draw_frame(SDL_Surface *surface, int x, int y, int w, int h, int thickness, Uint32 colour)
{
    fill_rect(surface, x, y, w, thickness, colour);
    fill_rect(surface, x, y + h - thickness, w, thickness, colour);
    fill_rect(surface, x, y, thickness, h, colour);
    fill_rect(surface, x + w - thickness, y, thickness, h, colour);
}

static void fill(int x, int y, int w, int h, Uint32 colour)
{
    fill_rect(screen, x, y, w, h, colour);
}

void fill_table_panel(SDL_Rect rect, Uint32 colour)
{
    const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    if (w <= 5 || h <= 5)
        return;
    fill(x + 1, y + 1, w - 2, h - 2, colour);
    fill(x + 2, y, w - 4, 1, colour);
    fill(x + 2, y + h - 1, w - 4, 1, colour);
    fill(x, y + 2, 1, h - 4, colour);
    fill(x + w - 1, y + 2, 1, h - 4, colour);
}

void fill_seat_panel(SDL_Rect rect, Uint32 colour)
{
    const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    if (w <= 3 || h <= 3)
        return;
    fill(x + 1, y, w - 2, h, colour);
    fill(x, y + 1, 1, h - 2, colour);
    fill(x + w - 1, y + 1, 1, h - 2, colour);
}
