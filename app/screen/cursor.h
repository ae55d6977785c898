// The cursor of the keys and the handheld's buttons: it rests on something that can be tapped and taps
// it through the frame loop's own tap handling.
#pragma once

#include "game/layout.h"

struct SDL_Surface;

extern int cursor_shown;  // 1 once a key or button has been used; the next stylus or mouse tap hides it
extern int cursor_x;      // the point the cursor taps, in screen pixels; where it rests between moves
extern int cursor_y;

// One thing the cursor can rest on: the area it frames and the point it taps.
struct CursorTarget {
    SlotRect shown;
    int tap_x, tap_y;
};

enum { MAX_CURSOR_TARGETS = 32 };

// Fills out with what can be tapped on the current screen; returns how many.
int cursor_targets(CursorTarget out[MAX_CURSOR_TARGETS]);
// Shows a hidden cursor where it rests; a shown one moves to the nearest target in the direction
// (dx, dy), each -1, 0 or 1, and stays when there is none.
void move_cursor(int dx, int dy);
// Puts the cursor on the target nearest to where it rests; false when the screen has none.
bool settle_cursor(CursorTarget *target);
// A one-pixel frame around the cursor's target, while the cursor is shown.
void draw_cursor(SDL_Surface *surface);
// Sets the cursor back to its program-start state: hidden, on the menu's start button.
void reset_cursor(void);
