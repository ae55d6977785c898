// The menu's requests carried out by the frame loop.
#include "app/menu_requests.h"

#include "app/device/sound.h"
#include "app/engine_binding.h"
#include "app/screen/displays.h"
#include "app/screen/language.h"
#include "app/screen/records_screen.h"
#include "app/state/app_state.h"
#include "app/store/saved_game.h"
#include "app/store/settings_file.h"
#include "game/rules.h"
#include "game/state.h"

// Turns each menu request into calls on the match, the settings, the sound or the language. A new
// match needs its order: the computer players are seated from settings.level before start_match,
// whose result goes to show_display.
static void start_game(void)
{
    // A new match replaces the saved one, which is abandoned.
    if (saved_match_ready)
        abandon_saved_match();
    screen_mode = GAME_SCREEN;
    seat_level_players();
    show_display(start_match());
}

void carry_out_menu_request(MenuRequest request)
{
    switch (request.kind) {
    case MENU_NOTHING:
        break;
    case MENU_QUIT:
        quit_requested = 1;
        break;
    case MENU_START:
        start_game();
        break;
    case MENU_RESUME:
        resume_saved_match();
        break;
    case MENU_RECORDS:
        screen_mode = RECORDS_SCREEN;
        records_page = 0;
        break;
    case MENU_TOGGLE_SOUND:
        toggle_sound();
        break;
    case MENU_STEP_OPTION:
        step_match_option(match_options[request.option], &settings);
        break;
    case MENU_SWITCH_LANGUAGE:
        // A failed switch leaves the language as it was, so the result is dropped.
        switch_language();
        break;
    }
    // Reached after every kind of request, a quit included, since that only sets a flag.
    remember_settings();
}
