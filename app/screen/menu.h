// The menu screen: a row for each match option, the quit, resume, start and records buttons, the sound
// switch, the footer that switches the language, and the request each of them makes when tapped.
#pragma once

#include "game/layout.h"
#include "game/options.h"

struct SDL_Surface;

// What a tap on the menu asks for; the frame loop carries it out (app/menu_requests.h).
enum MenuRequestKind {
    MENU_NOTHING,
    MENU_QUIT,
    MENU_START,
    MENU_RESUME,
    MENU_RECORDS,
    MENU_TOGGLE_SOUND,
    MENU_STEP_OPTION,  // to the option's next value
    MENU_SWITCH_LANGUAGE,
};

struct MenuRequest {
    MenuRequestKind kind;
    MatchOptionId option;  // of MENU_STEP_OPTION
};

// One thing of the menu that a tap acts on: an option's row or a button.
struct MenuItem {
    SlotRect tap;    // the rectangle that answers a tap
    SlotRect shown;  // its pictures, which the key cursor frames
    MenuRequest request;
    const int *shown_while;  // the item is there only while this is 1; null: always
};

// The footer line, which a tap switches between Spanish and English: the band covers it in either language.
extern const SlotRect menu_footer_tap;

// Whether item is on the menu now (drawn, tapped and reached by the cursor).
bool menu_item_shown(const MenuItem &item);

// The menu's buttons, then the options' rows top to bottom, in the order a tap tests them.
extern const MenuItem *const menu_items;
extern const int menu_item_count;

// Draws the menu onto surface, which has just been cleared to black.
void draw_menu(SDL_Surface *surface);
// What a tap at (x, y) on the menu screen asks for.
MenuRequest menu_request_at(int x, int y);
