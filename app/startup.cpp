// Start-up and shutdown of the game program.
#include "app/startup.h"

#include "app/achievement_catalogue.h"
#include "app/device/gpio_buttons.h"
#include "app/device/play_lock.h"
#include "app/device/sound.h"
#include "app/device/touch_stylus.h"
#include "app/engine_binding.h"
#include "app/saved_part.h"
#include "app/screen/images.h"
#include "app/screen/language.h"
#include "app/screen/texts.h"
#include "app/session/frame_input.h"
#include "app/state/app_state.h"
#include "app/store/records.h"
#include "app/store/saved_game.h"
#include "app/store/settings_file.h"
#include "game/dice.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

static const char font_path[] = "data/pixelberry.ttf";
static const char settings_path[] = "tolvanda.cfg";
#ifndef TOLVANDA_HANDHELD
static const char icon_path[] = "bmps/exp.icon.bmp";
#endif

bool start_up(int *status)
{
    // Step 0. One game per play directory, before anything is opened or read.
    if (!lock_play_directory()) {
        *status = 1;
        return false;
    }

    // Step 1. SDL, with the handheld's buttons as joystick 0 and the dice seeded once. Audio comes last
    // and on its own, only when the sound is on, so that a machine without it still plays. SDL is shut down by the
    // program's own ends (end_program), never at exit: when the X server goes away, Xlib ends the program from its
    // error handler, and an SDL_Quit run then would wait on the dead display for ever. The F200's stylus
    // is read by the game, not by SDL, whose framebuffer console would not start without a mouse of its own.
#ifdef TOLVANDA_HANDHELD
    if (open_touch_stylus("/dev/touchscreen/wm97xx", "/etc/pointercal"))
        setenv("SDL_NOMOUSE", "1", 0);
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        fprintf(stderr, "tolvanda: cannot start SDL: %s\n", SDL_GetError());
        *status = 1;
        return false;
    }
    SDL_JoystickOpen(0);
#ifdef TOLVANDA_HANDHELD
    // The device's own buttons, when it has them where a stock SDL does not look.
    open_gpio_buttons("/dev/GPIO");
#endif
    seed_dice(dice_seed());

    // Step 2. The screen, a software surface; the caption is set whatever the result. A desktop window
    // carries the game's icon, which must be given before the window opens. Without a screen there is no
    // game: a failure, not an end.
#ifndef TOLVANDA_HANDHELD
    if (SDL_Surface *icon = SDL_LoadBMP(icon_path)) {
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 255, 0, 255));
        SDL_WM_SetIcon(icon, NULL);
        SDL_FreeSurface(icon);
    }
#endif
    screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH, 0);
    SDL_WM_SetCaption("Tolvanda", "Tolvanda");
    if (!screen) {
        fprintf(stderr, "tolvanda: cannot open the %dx%d screen at %d bits: %s\n", SCREEN_WIDTH, SCREEN_HEIGHT,
                SCREEN_DEPTH, SDL_GetError());
        *status = 1;
        return false;
    }
    // The handheld's stylus needs no pointer on screen; a mouse player must see where they click.
#ifdef TOLVANDA_HANDHELD
    SDL_ShowCursor(0);
#else
    SDL_ShowCursor(1);
#endif

    // Step 3. The font: without it no text could be drawn, so the game does not start.
    if (TTF_Init() < 0 || !(font = TTF_OpenFont(font_path, 8))) {
        fprintf(stderr, "tolvanda: cannot open %s\n", font_path);
        *status = 1;
        return false;
    }
    prepare_text_glyphs();

    // Step 4. The achievements; the popup draws on the screen opened above. The language is the one the
    // user's settings name, which the session start found.
    register_achievements();
    adopt_settings_language();

    // Step 5. The pictures, the menu's in that language, likewise required before anything is drawn; the
    // menu's in the other languages kept for a switch, when they are all there.
    if (const char *missing = load_images()) {
        fprintf(stderr, "tolvanda: cannot load %s\n", missing);
        *status = 1;
        return false;
    }
    keep_menu_images();

    // Step 6. The settings of the last run, then the sound they switch (the device opened only if on);
    // the match saved in the play directory, if a sound one is there, and the records.
    load_remembered_settings(settings_path);
    start_sound();
    bind_engine_output();
    bind_saved_match(game_saved_part);
    look_for_saved_match();
    load_records();
    quit_requested = 0;
    screen_mode = MENU_SCREEN;
    return true;
}

int shut_down(void)
{
    release_images();
    // The audio device is let go of, so that the menu program can open it.
    stop_sound();
    // The device's menu program takes over the process; on a desktop there is none and we return.
    if (chdir("/usr/gp2x") == 0)
        execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", (char *)NULL);
    return 0;
}

int end_program(int status)
{
    SDL_Quit();
    return status;
}
