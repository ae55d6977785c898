// Icons: bitmaps 24 pixels wide or high, copied byte for byte into the game's directory.
#include "exp/bytes.h"
#include "exp/files.h"
#include "exp/state.h"

#include <cstdio>

static constexpr int ICON_SIDE = 24;
// Width and height fields of the bitmap information header.
static constexpr long BMP_SIZE_OFFSET = 18;

void read_bmp_size(const char *path, int &width, int &height)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return;
    unsigned char field[4];
    if (std::fseek(file, BMP_SIZE_OFFSET, SEEK_SET) == 0 && std::fread(field, 1, sizeof field, file) == sizeof field) {
        width = get_le32(field);
        if (std::fread(field, 1, sizeof field, file) == sizeof field)
            height = get_le32(field);
    }
    std::fclose(file);
}

// The size test both icon operations apply: either side of 24 pixels will do.
static bool icon_size_accepted(const char *bmp_path)
{
    int width = 0;
    int height = 0;
    read_bmp_size(bmp_path, width, height);
    return width == ICON_SIDE || height == ICON_SIDE;
}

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
