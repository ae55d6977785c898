// The whole-screen redraw, and the frame loop's redraw that skips a picture the screen already shows.
#pragma once

struct SDL_Surface;

// Clears surface (the screen), draws the menu or the game screen, the popup, and flips.
void redraw_screen(SDL_Surface *surface);
// The frame loop's redraw: redraw_screen, unless no input was taken and nothing else the picture is drawn
// from (the screen, the game, the settings, the popup, a forced flip) changed since the last redraw, when
// the screen already holds and shows that very picture.
void update_screen(SDL_Surface *surface, bool input_taken);
// Something was drawn over the last redraw (a display's text): the next update_screen redraws.
void forget_kept_picture(void);
