// Shared helpers of the art checks: SDL set-up and pixel reading.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// Starts SDL's video (the dummy driver in tests) once for the whole test program.
void start_sdl_video();

// The (r, g, b, a) of one pixel of any surface, whatever its format.
struct Rgba {
    uint8_t r, g, b, a;
};
Rgba pixel_at(SDL_Surface *surface, int x, int y);

// Whole file as bytes; empty when it cannot be read.
std::string read_file(const std::string &path);
