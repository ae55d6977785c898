// Shared helpers of the art checks: SDL set-up and pixel reading.
#include "art_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

// Gives the art checks one SDL video start per program and a way to compare pictures by colour
// whatever their pixel format. The started flag is set only after SDL_Init succeeds; a failure
// ends the program, so callers need no check.
void start_sdl_video()
{
    static bool started = false;
    if (started)
        return;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        std::abort();
    started = true;
}

Rgba pixel_at(SDL_Surface *surface, int x, int y)
{
    SDL_LockSurface(surface);
    // Rows are pitch bytes apart, which can be more than width times pixel size because of
    // padding.
    const uint8_t *row = static_cast<const uint8_t *>(surface->pixels) + y * surface->pitch;
    const int bytes = surface->format->BytesPerPixel;
    const uint8_t *p = row + x * bytes;
    uint32_t value = 0;
    switch (bytes) {
    case 1:
        value = *p;
        break;
    case 2:
        value = *reinterpret_cast<const uint16_t *>(p);
        break;
    case 3:
        value = p[0] | (p[1] << 8) | (p[2] << 16);
        break;
    default:
        value = *reinterpret_cast<const uint32_t *>(p);
        break;
    }
    SDL_UnlockSurface(surface);
    Rgba c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that did not open adds nothing here, so the result is empty.
    bytes << in.rdbuf();
    return bytes.str();
}
