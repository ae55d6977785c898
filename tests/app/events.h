// SDL events as the frame loop receives them: keys, mouse buttons, the handheld's buttons, a closed or
// uncovered window.
#pragma once

#include <SDL/SDL.h>

inline SDL_Event key(SDLKey sym, SDLMod mod = KMOD_NONE)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event mouse(Uint8 type, Uint8 button)
{
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    return e;
}

inline SDL_Event lifted_stylus()
{
    return mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
}

inline SDL_Event joystick_button(Uint8 button)
{
    SDL_Event e{};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.type = SDL_JOYBUTTONDOWN;
    e.jbutton.button = button;
    return e;
}

inline SDL_Event quit_event()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

inline SDL_Event exposed_window()
{
    SDL_Event e{};
    e.type = SDL_VIDEOEXPOSE;
    e.expose.type = SDL_VIDEOEXPOSE;
    return e;
}
