// The whole-screen redraw of every frame, and the picture the frame loop keeps while nothing changed.
#include "app/screen/redraw.h"

#include "app/screen/cursor.h"
#include "app/screen/draw.h"
#include "app/screen/frame_timing.h"
#include "app/screen/game_screen.h"
#include "app/screen/hint.h"
#include "app/screen/menu.h"
#include "app/screen/records_screen.h"
#include "app/session/cost_marks.h"
#include "app/state/app_state.h"
#include "exp/exp.h"
#include "game/state.h"

#include <cstring>

// What the screen's last redraw was drawn from, besides the input of the frames since: the frame loop
// keeps that picture while none of it has changed.
static struct {
    SDL_Surface *surface;  // null: nothing redrawn yet
    int screen_mode, show_details;
    GameState game;
    MatchSettings settings;
    bool popup;  // a popup was queued: it drew over the picture or left the queue
    int hint_hand_slot;
    bool hint_coming;
} drawn;

static bool picture_kept(SDL_Surface *surface)
{
    // A resting popup drawn anew over the same picture gives the same pixels.
    const bool popup_kept = drawn.popup ? exp_popup_unchanged() : !exp_popup_pending();
    return drawn.surface == surface && popup_kept && !flip_due() && drawn.screen_mode == screen_mode &&
           drawn.show_details == show_details && drawn.hint_hand_slot == hint_hand_slot &&
           drawn.hint_coming == hint_coming() && std::memcmp(&drawn.game, &game, sizeof game) == 0 &&
           std::memcmp(&drawn.settings, &settings, sizeof settings) == 0;
}

static void remember_sources(SDL_Surface *surface)
{
    drawn.surface = surface;
    drawn.screen_mode = screen_mode;
    drawn.show_details = show_details;
    std::memcpy(&drawn.game, &game, sizeof game);
    std::memcpy(&drawn.settings, &settings, sizeof settings);
    drawn.popup = exp_popup_pending() != 0;
}

void update_screen(SDL_Surface *surface, bool input_taken)
{
    // Only the frame's input (events) and the engine change what the screen shows; when in doubt, redraw.
    if (input_taken || !picture_kept(surface))
        redraw_screen(surface);
}

void redraw_screen(SDL_Surface *surface)
{
    const CostSpanMark cost(SPAN_REDRAW);
    remember_sources(surface);
    fill_rect(surface, 0, 0, surface->w, surface->h, 0);
    if (screen_mode == MENU_SCREEN) {
        draw_menu(surface);
    } else if (screen_mode == GAME_SCREEN) {
        draw_table_area();
        draw_hands();
        if (show_details)
            draw_score_details();
        draw_totals();
    } else if (screen_mode == RECORDS_SCREEN) {
        draw_records_screen(surface);
    }
    // Also on the menu, where it forgets a hint of a match left unfinished; what it leaves is part of the
    // picture kept.
    draw_hint(surface);
    drawn.hint_hand_slot = hint_hand_slot;
    drawn.hint_coming = hint_coming();
    draw_cursor(surface);
    {
        const CostSpanMark popup_cost(SPAN_POPUP, exp_popup_pending() != 0);
        exp_popup_draw();
    }
    present_screen(surface);
}

void forget_kept_picture(void)
{
    drawn.surface = nullptr;
}
