// Icons: bitmaps 24 pixels wide or high, copied byte for byte into the game's directory.
#include "exp/bytes.h"
#include "exp/files.h"
#include "exp/state.h"

#include <cstdio>

namespace exp_internal {

static constexpr int ICON_SIDE = 24;
// Width and height fields of the bitmap information header.
static constexpr std::size_t BMP_SIZE_OFFSET = 18;
static constexpr std::size_t BMP_SIZE_END = BMP_SIZE_OFFSET + 8;

bool parse_bmp_size(const std::vector<unsigned char> &bytes, int &width, int &height)
{
    // A file cut inside the size fields is no bitmap: half a size would let it pass as 24 pixels.
    if (bytes.size() < BMP_SIZE_END)
        return false;
    width = get_le32(&bytes[BMP_SIZE_OFFSET]);
    height = get_le32(&bytes[BMP_SIZE_OFFSET + 4]);
    return true;
}

void read_bmp_size(const char *path, int &width, int &height)
{
    std::vector<unsigned char> bytes;
    if (read_file(path, bytes, BMP_SIZE_END))
        parse_bmp_size(bytes, width, height);
}

// The size test both icon operations apply: either side of 24 pixels will do.
static bool icon_size_accepted(const char *bmp_path)
{
    int width = 0;
    int height = 0;
    read_bmp_size(bmp_path, width, height);
    return width == ICON_SIDE || height == ICON_SIDE;
}

}  // namespace exp_internal

using namespace exp_internal;

int exp_set_icon(int id, const char *bmp_path)
{
    // Before a session there is no game directory to hold the icon.
    if (id < EXP_MIN_ID || id > EXP_MAX_ID || !bmp_path || !exp_state.session_active)
        return 0;
    if (!icon_size_accepted(bmp_path))
        return 0;
    char name[16];
    std::snprintf(name, sizeof name, "%03d", id);
    copy_file(bmp_path, exp_state.game_dir + name);
    return 1;
}

int exp_set_game_icon(const char *bmp_path)
{
    if (!bmp_path)
        return 1;
    if (!exp_state.session_active || !icon_size_accepted(bmp_path))
        return 0;
    copy_file(bmp_path, exp_state.game_dir + "exp.icon");
    return 1;
}
