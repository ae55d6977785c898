// The menu screen: the three match settings, the quit and start buttons, and their taps.
#pragma once

struct SDL_Surface;

extern int target_index;  // 0, 1, 2 for 11, 21, 31 target points: which picture shows the target

// Draws the menu onto surface, which has just been cleared to black.
void draw_menu(SDL_Surface *surface);
// Acts on a tap at (pointer_x, pointer_y) on the menu screen.
void handle_menu_tap(void);
// Sets target_index back to its program-start value (the settings themselves live in game/state.h).
void reset_menu_state(void);
