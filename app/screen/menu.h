// The menu screen: the four match settings, the quit, resume, start and records buttons, the sound
// switch, and their taps.
#pragma once

#include "game/layout.h"

struct SDL_Surface;

extern int target_index;  // 0, 1, 2 for 11, 21, 31 target points: which picture shows the target

// One thing of the menu that a tap acts on: a settings row or a button.
struct MenuItem {
    SlotRect tap;    // the rectangle that answers a tap
    SlotRect shown;  // its pictures, which the key cursor frames
    void (*act)(void);
    const int *shown_while;  // the item is there only while this is 1; null: always
};

// Whether item is on the menu now (drawn, tapped and reached by the cursor).
bool menu_item_shown(const MenuItem &item);

// The menu's rows and buttons, in the order a tap tests them.
extern const MenuItem menu_items[];
extern const int menu_item_count;

// Draws the menu onto surface, which has just been cleared to black.
void draw_menu(SDL_Surface *surface);
// Acts on a tap at (pointer_x, pointer_y) on the menu screen and remembers the settings it changed.
void handle_menu_tap(void);
// Sets target_index back to its program-start value (the settings themselves live in game/state.h).
void reset_menu_state(void);
