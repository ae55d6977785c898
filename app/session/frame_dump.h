// The screen of a frame as a BMP file, its 16-bit pixels as they are (RGB565), the same bytes whichever
// SDL drew them.
#pragma once

struct SDL_Surface;

// Writes surface (16 bits per pixel) to path; false when it cannot.
bool write_frame_bmp(SDL_Surface *surface, const char *path);
