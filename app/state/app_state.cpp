// The program's own records and their reset.
#include "app/state/app_state.h"

#include <cstddef>

// Holds the globals the program's screens share; each starting value here is repeated in
// reset_app_state, so change both together.
SDL_Surface *screen = NULL;
TTF_Font *font = NULL;
int screen_mode = MENU_SCREEN;
int quit_requested = 0;
int show_details = 0;
int pointer_x = 0;
int pointer_y = 0;

void reset_app_state(void)
{
    screen = NULL;
    font = NULL;
    screen_mode = MENU_SCREEN;
    quit_requested = 0;
    show_details = 0;
    pointer_x = 0;
    pointer_y = 0;
}
