// The whole-screen redraw of every frame and the blocking displays that hold a picture on screen.
#include "app/draw.h"

#include "app/app_state.h"
#include "app/cursor.h"
#include "app/frame_timing.h"
#include "app/hint.h"
#include "app/menu.h"
#include "app/records_screen.h"
#include "exp/exp.h"

void redraw_screen(SDL_Surface *surface)
{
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
    const Uint32 start = SDL_GetTicks();
    for (int i = 0; i < frames && !quit_requested; i++) {
        const Uint32 frame_end = start + FRAME_MS * (Uint32)(i + 1);
        exp_popup_draw();
        if ((Sint32)(frame_end - SDL_GetTicks()) > 0)
            present_screen(screen);
        watch_display_events();
        wait_until(frame_end);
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
