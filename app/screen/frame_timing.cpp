// Frame pacing: the sleep at the end of a frame and the flip skipped when nothing changed.
#include "app/screen/frame_timing.h"

#include "app/session/cost_marks.h"
#include "app/session/frame_input.h"
#include "app/state/app_state.h"

#include <cstring>

unsigned long flips_made = 0;

// What the last flip showed, row after row; valid while shown_valid is 1.
static Uint16 shown[SCREEN_WIDTH * SCREEN_HEIGHT];
static int shown_valid = 0;

// Copies surface into shown when it differs from it; false when it was the same picture.
static bool remember_picture(SDL_Surface *surface)
{
    if (surface->w != SCREEN_WIDTH || surface->h != SCREEN_HEIGHT || surface->format->BytesPerPixel != 2) {
        shown_valid = 0;
        return true;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0) {
        shown_valid = 0;
        return true;
    }
    bool changed = !shown_valid;
    for (int y = 0; y < SCREEN_HEIGHT; y++) {
        const Uint8 *row = (const Uint8 *)surface->pixels + y * surface->pitch;
        Uint16 *copy = shown + y * SCREEN_WIDTH;
        if (changed || std::memcmp(copy, row, SCREEN_WIDTH * 2) != 0) {
            std::memcpy(copy, row, SCREEN_WIDTH * 2);
            changed = true;
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    shown_valid = 1;
    return changed;
}

bool present_screen(SDL_Surface *surface)
{
    const CostSpanMark cost(SPAN_PRESENT);
    if (!surface || !remember_picture(surface))
        return false;
    SDL_Flip(surface);
    flips_made++;
    frame_shown(surface);
    return true;
}

void force_next_flip(void)
{
    shown_valid = 0;
}

bool flip_due(void)
{
    return !shown_valid;
}

void watch_display_events(void)
{
    SDL_PumpEvents();
    SDL_Event event;
    if (take_display_quit())
        quit_requested = 1;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_VIDEOEXPOSEMASK) > 0)
        force_next_flip();
}

void reset_frame_timing(void)
{
    flips_made = 0;
    shown_valid = 0;
}
