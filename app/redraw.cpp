// The whole-screen redraw of every frame and the blocking displays that hold a picture on screen.
#include "app/draw.h"

#include "app/app_state.h"
#include "app/cursor.h"
#include "app/frame_input.h"
#include "app/frame_timing.h"
#include "app/hint.h"
#include "app/menu.h"
#include "app/records_screen.h"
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
    unsigned long displays;  // a display draws over the picture: its notice, the popup
    bool popup;              // a popup was queued: it drew over the picture or left the queue
} drawn;

static bool picture_kept(SDL_Surface *surface)
{
    // A resting popup drawn anew over the same picture gives the same pixels.
    const bool popup_kept = drawn.popup ? exp_popup_unchanged() : !exp_popup_pending();
    return drawn.surface == surface && popup_kept && !flip_due() &&
           drawn.displays == displays_held && drawn.screen_mode == screen_mode &&
           drawn.show_details == show_details && std::memcmp(&drawn.game, &game, sizeof game) == 0 &&
           std::memcmp(&drawn.settings, &settings, sizeof settings) == 0;
}

static void remember_sources(SDL_Surface *surface)
{
    drawn.surface = surface;
    drawn.screen_mode = screen_mode;
    drawn.show_details = show_details;
    std::memcpy(&drawn.game, &game, sizeof game);
    std::memcpy(&drawn.settings, &settings, sizeof settings);
    drawn.displays = displays_held;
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
    // Also on the menu, where it forgets a hint of a match left unfinished.
    draw_hint(surface);
    draw_cursor(surface);
    exp_popup_draw();
    present_screen(surface);
}

void hold_frames(int frames)
{
    // Frame i ends 10 (i + 1) ms after the start whatever its flip costs, so a display lasts its frames
    // of 10 ms; a frame already past its end skips its flip and the next one shows the popup.
    displays_held++;
    Uint32 start = 0;
    // Whether anything drew on the screen since this display last compared it with the shown picture.
    bool drawn_since = true;
    for (int i = 0; i < frames && !quit_requested; i++) {
        begin_frame();
        if (i == 0)
            start = frame_clock();
        const Uint32 frame_end = start + FRAME_MS * (Uint32)(i + 1);
        if (exp_popup_pending())
            drawn_since = true;
        exp_popup_draw();
        // An untouched screen that was compared already would compare equal: the comparison is skipped.
        if ((Sint32)(frame_end - frame_clock()) > 0 && (drawn_since || flip_due())) {
            present_screen(screen);
            drawn_since = false;
        }
        watch_display_events();
        wait_for(frame_end);
    }
}

void show_notice(const char *text, int x, int y, int frames)
{
    // A closed window ends the program: the displays still due are not shown.
    if (quit_requested)
        return;
    redraw_screen(screen);
    if (text)
        draw_text_shadowed(screen, text, x, y, 255, 255, 255);
    hold_frames(frames);
}
