// The frame loop and its table of events.
#include "app/frame_loop.h"

#include "app/app_state.h"
#include "app/draw.h"
#include "app/menu.h"
#include "game/rules.h"
#include "game/state.h"

#include <SDL/SDL.h>

enum { START_BUTTON = 8 };

// A lifted stylus (or mouse button) at the pointer position of the frame.
static void handle_tap(void)
{
    if (screen_mode == MENU_SCREEN) {
        // A tap on the menu is the menu's alone, the one that starts a match too.
        handle_menu_tap();
        return;
    }
    if (screen_mode == GAME_SCREEN)
        handle_game_tap(pointer_x, pointer_y);
}

void handle_event(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            if (screen_mode == MENU_SCREEN)
                quit_requested = 1;
            else
                screen_mode = MENU_SCREEN;
        } else if (event.key.keysym.sym == SDLK_KP_PLUS) {
            show_details = !show_details;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handle_tap();
        break;
    case SDL_JOYBUTTONDOWN:
        if (event.jbutton.button == START_BUTTON)
            screen_mode = MENU_SCREEN;
        break;
    case SDL_QUIT:
        quit_requested = 1;
        break;
    default:
        break;
    }
}

void dispatch_events(void)
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle_event(event);
}

void run_frame(void)
{
    SDL_GetMouseState(&pointer_x, &pointer_y);
    dispatch_events();
    if (screen_mode == GAME_SCREEN)
        advance_turns();
    redraw_screen(screen);
}

void run_frame_loop(void)
{
    do
        run_frame();
    while (!quit_requested);
}
