// Drawing the screen: the text primitive, the panel shapes, the game screen and the whole-screen redraw.
#pragma once

#include "game/layout.h"

#include <SDL/SDL.h>

// One line of text at (x, y) in (r, g, b) over a black shadow one pixel right and below.
// Blits a picture opaque (or by its colour key) with its top-left corner at (x, y); none draws nothing.
void blit_picture(SDL_Surface *surface, SDL_Surface *picture, int x, int y);
void draw_text_shadowed(SDL_Surface *surface, const char *text, int x, int y, int r, int g, int b);
// Fills the part of (x, y, w, h) that lies on surface with a pixel value. Every frame clears and fills
// most of the screen, so this stays in the cache where SDL's own fill of a 16-bit surface would not.
void fill_rect(SDL_Surface *surface, int x, int y, int w, int h, Uint32 colour);
// The border of (x, y, w, h), thickness pixels wide on the inside.
void draw_frame(SDL_Surface *surface, int x, int y, int w, int h, int thickness, Uint32 colour);
// A filled rectangle lacking three pixels at each corner (drawn only above 5 x 5).
void fill_table_panel(SDL_Rect rect, Uint32 colour);
// A filled rectangle lacking the corner pixel at each corner (drawn only above 3 x 3).
void fill_seat_panel(SDL_Rect rect, Uint32 colour);

// The pieces of the game screen, in the order redraw_screen draws them.
void draw_table_area(void);
void draw_hands(void);
void draw_score_details(void);
void draw_totals(void);
// One line of white text of the game screen at (x, y).
struct TextLine {
    char text[24];
    int x, y;
};
enum { MAX_PANEL_LINES = 15 };  // three sides of five counts
// The lines of the detail panel for the current match and counts; returns how many.
int detail_panel_lines(TextLine out[MAX_PANEL_LINES]);
// The lines of the point totals; returns how many.
int total_lines(TextLine out[MAX_PANEL_LINES]);

// Clears surface (the screen), draws the menu or the game screen, the popup, and flips.
void redraw_screen(SDL_Surface *surface);
// The frame loop's redraw: redraw_screen, unless no input was taken and nothing else the picture is drawn
// from (the screen, the game, the settings, the popup, a forced flip) changed since the last redraw, when
// the screen already holds and shows that very picture.
void update_screen(SDL_Surface *surface, bool input_taken);
// Something was drawn over the last redraw (a display's text): the next update_screen redraws.
void forget_kept_picture(void);
