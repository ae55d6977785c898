// Drawing primitives: text, pictures, rectangles and the panel shapes.
#pragma once

#include "game/layout.h"

#include <SDL/SDL.h>

// One line of text at (x, y) in (r, g, b) over a black shadow one pixel right and below.
// Blits a picture opaque (or by its colour key) with its top-left corner at (x, y); none draws nothing.
void blit_picture(SDL_Surface *surface, SDL_Surface *picture, int x, int y);
void draw_text_shadowed(SDL_Surface *surface, const char *text, int x, int y, int r, int g, int b);
// Frees the lines draw_text_shadowed keeps rendered, as before the game font is closed or replaced.
void forget_rendered_text(void);
// Fills the part of (x, y, w, h) that lies on surface with a pixel value. Every frame clears and fills
// most of the screen, so this stays in the cache where SDL's own fill of a 16-bit surface would not.
void fill_rect(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
// The border of (x, y, w, h), thickness pixels wide on the inside.
void draw_frame(SDL_Surface *surface, int x, int y, int w, int h, int thickness, Uint32 colour);
// A filled rectangle lacking three pixels at each corner (drawn only above 5 x 5).
void fill_table_panel(SDL_Rect rect, Uint32 colour);
// A filled rectangle lacking the corner pixel at each corner (drawn only above 3 x 3).
void fill_seat_panel(SDL_Rect rect, Uint32 colour);

// One line of white text at (x, y), as the game and records screens list them.
struct TextLine {
    char text[24];
    int x, y;
};
