// The frame's length, and the sleep that ends a frame at its time.
#pragma once

#include <SDL/SDL.h>

enum { FRAME_MS = 10 };

// Sleeps until SDL_GetTicks reaches deadline; returns at once when it has passed.
void wait_until(Uint32 deadline);
