// Writing a 16-bit screen as a BMP with RGB565 bit fields, byte by byte in little-endian order.
#include "app/session/frame_dump.h"

#include "game/bytes.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <vector>

enum { FILE_HEADER = 14, INFO_HEADER = 40, MASKS = 12, BI_BITFIELDS = 3 };

bool write_frame_bmp(SDL_Surface *surface, const char *path)
{
    if (surface->format->BytesPerPixel != 2)
        return false;
    const int w = surface->w, h = surface->h;
    const Uint32 row_bytes = (Uint32)(w * 2 + 3) & ~3u;
    const Uint32 offset = FILE_HEADER + INFO_HEADER + MASKS;
    std::vector<Uint8> out;
    out.reserve(offset + row_bytes * h);
    // Step 1. The headers: a bottom-up picture of 16 bits with the screen's own masks.
    out.push_back('B');
    out.push_back('M');
    put_le32(out, offset + row_bytes * h);
    put_le32(out, 0);
    put_le32(out, offset);
    put_le32(out, INFO_HEADER);
    put_le32(out, (Uint32)w);
    put_le32(out, (Uint32)h);
    put_le16(out, 1);
    put_le16(out, 16);
    put_le32(out, BI_BITFIELDS);
    put_le32(out, row_bytes * h);
    put_le32(out, 2835);
    put_le32(out, 2835);
    put_le32(out, 0);
    put_le32(out, 0);
    put_le32(out, surface->format->Rmask);
    put_le32(out, surface->format->Gmask);
    put_le32(out, surface->format->Bmask);
    // Step 2. The rows from the bottom up, each padded with zeros to whole words.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
        return false;
    out.resize(offset + row_bytes * h, 0);
    Uint8 *at = out.data() + offset;
    for (int y = h - 1; y >= 0; y--, at += row_bytes) {
        const Uint8 *row = (const Uint8 *)surface->pixels + y * surface->pitch;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        // The screen's pixels are little-endian already: a row is copied whole.
        SDL_memcpy(at, row, (size_t)w * 2);
#else
        for (int x = 0; x < w; x++) {
            Uint16 pixel;
            SDL_memcpy(&pixel, row + 2 * x, 2);
            at[2 * x] = pixel & 0xff;
            at[2 * x + 1] = pixel >> 8;
        }
#endif
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}
