// The whole-screen redraw of every frame and the blocking displays that hold a picture on screen.
#include "app/draw.h"

#include "app/app_state.h"
#include "app/menu.h"
#include "exp/exp.h"

void redraw_screen(SDL_Surface *surface)
{
    SDL_FillRect(surface, NULL, 0);
    if (screen_mode == MENU_SCREEN) {
        draw_menu(surface);
    } else if (screen_mode == GAME_SCREEN) {
        draw_table_area();
        draw_hands();
        if (show_details)
            draw_score_details();
        draw_totals();
    }
    exp_popup_draw();
    SDL_Flip(surface);
}

void hold_frames(int frames)
{
    for (int i = 0; i < frames; i++) {
        exp_popup_draw();
        SDL_Flip(screen);
        SDL_Delay(10);
    }
}

void show_notice(const char *text, int x, int y, int frames)
{
    redraw_screen(screen);
    if (text)
        draw_text_shadowed(screen, text, x, y, 255, 255, 255);
    hold_frames(frames);
}
