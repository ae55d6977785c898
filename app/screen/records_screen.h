// The Récords screen: the records of every level and player count as a table of text, and its
// "Volver" button back to the menu.
#pragma once

#include "app/screen/draw.h"

extern const SlotRect records_back_tap;  // the "Volver" button

enum { MAX_RECORD_TEXTS = 80 };
// The texts of the screen for the records as they stand; returns how many.
int records_screen_lines(TextLine out[MAX_RECORD_TEXTS]);
// Draws the screen onto surface, which has just been cleared to black.
void draw_records_screen(SDL_Surface *surface);
// A tap at (pointer_x, pointer_y): "Volver" returns to the menu.
void handle_records_tap(void);
