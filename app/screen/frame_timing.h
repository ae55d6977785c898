// Presenting frames: a flip only when the picture changed, and the window events a display watches.
#pragma once

#include <SDL/SDL.h>

extern unsigned long flips_made;  // flips since program start; a skipped flip does not count

// Flips surface unless the screen already shows that very picture; returns whether it flipped.
bool present_screen(SDL_Surface *surface);
// The next present_screen flips whatever it holds: the window was uncovered or changed size.
void force_next_flip(void);
// Whether the next present_screen flips whatever the surface holds (forced, or nothing shown yet).
bool flip_due(void);
// Takes a window close (and uncovering) from SDL's queue during a display, leaving every other event
// queued for the frame after it.
void watch_display_events(void);
// Sets the records above back to their program-start values.
void reset_frame_timing(void);
