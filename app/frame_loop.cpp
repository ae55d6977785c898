// The frame loop and its table of events.
#include "app/frame_loop.h"

#include "app/device/frame_pace.h"
#include "app/device/gpio_buttons.h"
#include "app/device/sound.h"
#include "app/device/touch_stylus.h"
#include "app/menu_requests.h"
#include "app/screen/cursor.h"
#include "app/screen/displays.h"
#include "app/screen/frame_timing.h"
#include "app/screen/hint.h"
#include "app/screen/menu.h"
#include "app/screen/records_screen.h"
#include "app/screen/redraw.h"
#include "app/session/frame_input.h"
#include "app/state/app_state.h"
#include "app/store/settings_file.h"
#include "game/rules.h"
#include "game/state.h"

#include <SDL/SDL.h>

// The handheld's buttons as joystick 0: the d-pad's eight directions, Start, the A, B and Y buttons and
// the volume buttons.
enum {
    PAD_UP = 0,
    PAD_UP_RIGHT = 7,
    START_BUTTON = 8,
    BUTTON_A = 12,
    BUTTON_B = 13,
    BUTTON_Y = 15,
    VOLUME_UP = 16,
    VOLUME_DOWN = 17,
};

// The d-pad's buttons 0 to 7 go round from up, one eighth of a turn each.
static const int pad_dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
static const int pad_dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// A lifted stylus (or mouse button) at the pointer position of the frame.
static void handle_tap(void)
{
    if (screen_mode == MENU_SCREEN) {
        // A tap on the menu is the menu's alone, the one that starts a match too.
        carry_out_menu_request(menu_request_at(pointer_x, pointer_y));
        return;
    }
    if (screen_mode == GAME_SCREEN)
        handle_game_tap(pointer_x, pointer_y);
    else if (screen_mode == RECORDS_SCREEN)
        handle_records_tap();
}

// Enter, Space, A or B: the same tap as the stylus's, at the point the cursor rests on. A hidden
// cursor is only shown: a tap is made where the player can see it.
static void tap_at_cursor(void)
{
    CursorTarget target;
    if (!cursor_shown) {
        move_cursor(0, 0);
        return;
    }
    if (!settle_cursor(&target))
        return;
    const int frame_x = pointer_x, frame_y = pointer_y;
    pointer_x = target.tap_x;
    pointer_y = target.tap_y;
    handle_tap();
    pointer_x = frame_x;
    pointer_y = frame_y;
}

static void change_volume(int delta)
{
    step_volume(delta);
    remember_settings();
}

static void toggle_full_screen(void)
{
    SDL_WM_ToggleFullScreen(screen);
    force_next_flip();
}

static void handle_key(const SDL_keysym &key)
{
    switch (key.sym) {
    case SDLK_ESCAPE:
        if (screen_mode == MENU_SCREEN)
            quit_requested = 1;
        else
            screen_mode = MENU_SCREEN;
        break;
    case SDLK_KP_PLUS:
    case SDLK_TAB:  // for a keyboard without a keypad
        show_details = !show_details;
        break;
    case SDLK_UP:
        move_cursor(0, -1);
        break;
    case SDLK_DOWN:
        move_cursor(0, 1);
        break;
    case SDLK_LEFT:
        move_cursor(-1, 0);
        break;
    case SDLK_RIGHT:
        move_cursor(1, 0);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (key.mod & KMOD_ALT)
            toggle_full_screen();
        else
            tap_at_cursor();
        break;
    case SDLK_SPACE:
        tap_at_cursor();
        break;
    case SDLK_F11:
        toggle_full_screen();
        break;
    case SDLK_h:
        show_hint();
        break;
    // '+' is its own key on some keyboards and shifted '=' on others; the keypad's plus is the panel's.
    case SDLK_PLUS:
    case SDLK_EQUALS:
        change_volume(1);
        break;
    case SDLK_MINUS:
        change_volume(-1);
        break;
    default:
        break;
    }
}

static void handle_button(int button)
{
    if (button >= PAD_UP && button <= PAD_UP_RIGHT)
        move_cursor(pad_dx[button], pad_dy[button]);
    else if (button == BUTTON_A || button == BUTTON_B)
        tap_at_cursor();
    else if (button == START_BUTTON)
        screen_mode = MENU_SCREEN;
    else if (button == BUTTON_Y)
        show_hint();
    else if (button == VOLUME_UP || button == VOLUME_DOWN)
        change_volume(button == VOLUME_UP ? 1 : -1);
}

void handle_event(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        handle_key(event.key.keysym);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            cursor_shown = 0;
            handle_tap();
        }
        break;
    case SDL_JOYBUTTONDOWN:
        handle_button(event.jbutton.button);
        break;
    case SDL_VIDEOEXPOSE:
        force_next_flip();
        break;
    case SDL_QUIT:
        quit_requested = 1;
        break;
    default:
        break;
    }
}

bool dispatch_events(void)
{
    // An event whose handling started a display (the tap that starts a match plays the turns due) ends
    // the frame's events: what was queued meanwhile waits for the frame after the display. A hint asked
    // for is searched a slice a frame, and the events after it wait for it likewise, so that a tap made
    // after asking plays with the hint's selection.
    SDL_Event event;
    bool taken = false, thought = false;
    for (;;) {
        if (hint_thinking() && !thought) {
            think_hint();
            thought = true;
        }
        if (hint_thinking() || display_running() || quit_requested || !take_event(&event))
            break;
        handle_event(event);
        taken = true;
    }
    return taken;
}

// The frame's input and what follows from it, up to the frame's redraw; false when a display started,
// whose first frame follows at once, the picture just drawn its own.
static bool take_frame_input(void)
{
    // Input that came in since the last frame moves the pointer before it is read.
    SDL_PumpEvents();
#ifdef TOLVANDA_HANDHELD
    post_gpio_buttons();
    post_touch_stylus();
#endif
    read_pointer(&pointer_x, &pointer_y);
    const bool input_taken = dispatch_events();
    if (!display_running() && screen_mode == GAME_SCREEN)
        show_display(advance_turns());
    if (display_running())
        return false;
    update_screen(screen, input_taken);
    return true;
}

void run_frame(void)
{
    begin_frame();
    // A display's frames take the window's close and uncovering alone: taps, keys and buttons wait.
    const bool displaying = display_running();
    const Uint32 frame_end = displaying ? display_frame_end() : frame_clock() + FRAME_MS;
    if (displaying)
        draw_display_frame(frame_end);
    else if (!take_frame_input())
        return;
    wait_for(frame_end);
    if (displaying)
        end_display_frame();
}

void run_frame_loop(void)
{
    do
        run_frame();
    while (!quit_requested);
}
