// The popup's built-in badge and bar end piece: Windows BMP files built at compile time from letter grids.
#include "exp/popup.h"

#include <array>
#include <cstdint>

namespace {

// Letters of the grids: magenta (transparent), light, middle and dark green, yellow, bar fill.
constexpr std::array<std::uint8_t, 3> letter_colour(char letter)
{
    switch (letter) {
    case 'L':
        return {127, 165, 127};
    case 'G':
        return {111, 153, 111};
    case 'D':
        return {81, 113, 81};
    case 'Y':
        return {255, 255, 0};
    case 'F':
        return {101, 143, 101};
    default:
        return {255, 0, 255};
    }
}

constexpr int row_bytes(int width)
{
    return (width * 3 + 3) / 4 * 4;
}
constexpr int bmp_size(int width, int height)
{
    return 54 + row_bytes(width) * height;
}

template <std::size_t N> constexpr void put_le32(std::array<std::uint8_t, N> &out, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 24-bit uncompressed bottom-up BMP with a 40-byte information header; rows top first.
template <int W, int H> constexpr std::array<std::uint8_t, bmp_size(W, H)> make_bmp(const char *const (&rows)[H])
{
    std::array<std::uint8_t, bmp_size(W, H)> out{};
    out[0] = 'B';
    out[1] = 'M';
    put_le32(out, 2, bmp_size(W, H));
    put_le32(out, 10, 54);  // pixel data offset
    put_le32(out, 14, 40);  // information header size
    put_le32(out, 18, W);
    put_le32(out, 22, H);  // positive: stored bottom-up
    out[26] = 1;           // planes
    out[28] = 24;          // bits per pixel; compression at 30 stays 0
    put_le32(out, 34, row_bytes(W) * H);
    for (int row = 0; row < H; ++row) {
        int at = 54 + (H - 1 - row) * row_bytes(W);
        for (int col = 0; col < W; ++col) {
            std::array<std::uint8_t, 3> rgb = letter_colour(rows[row][col]);
            out[at + col * 3] = rgb[2];
            out[at + col * 3 + 1] = rgb[1];
            out[at + col * 3 + 2] = rgb[0];
        }
    }
    return out;
}

constexpr const char *badge_rows[24] = {
    "MMLLLLLLLLLLLLLLLLLLLLMM", "MLGGGGGGGGGGGGGGGGGGGGYM", "LGGGGGGGGGGGGGGGGGGGGYYD", "LGGGGGGGGGGGGGGGGGGGYYYD",
    "LGGGGGGGGGGGGGGGGGGYYYYD", "LGGGGGGGGGGGGGGGGGYYYYDD", "LGGGGGGGGGGGGGGGGYYYYDGD", "LGGGGGGGGGGGGGGGYYYDDGGD",
    "LGGGGGGGGGGGGGGYYYDGGGGD", "LYYYYGGGGGGGGGYYYDGGGGGD", "LYYDDDGGGGGGGYYYDGGGGGGD", "LYYDGGGGGGGGYYYDGGGGGGGD",
    "LYYYGYGGGGGYYDDGGGGGGGGD", "LYYDDGYGGGYYDGYYYYGGGGGD", "LYYDGGGYGYYDGGYDDYYGGGGD", "LYYYYGGGYYDGGGYDGYYDGGGD",
    "LGDDDDGYYDYGGGYDGYYDGGGD", "LGGGGGYYDGGYGGYYYGDDGGGD", "LGGGGYYDGGGGYGYDDDGGGGGD", "LGGGYYDGGGGGGDYDGGGGGGGD",
    "LGGYYDGGGGGGGGYDGGGGGGGD", "LGYYDGGGGGGGGGGDGGGGGGGD", "MGGGGGGGGGGGGGGGGGGGGGGM", "MMDDDDDDDDDDDDDDDDDDDDMM",
};

constexpr const char *bar_end_rows[24] = {
    "MM", "FM", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD",
    "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FD", "FM", "MM",
};

constexpr auto badge_bmp = make_bmp<24, 24>(badge_rows);
constexpr auto bar_end_bmp = make_bmp<2, 24>(bar_end_rows);

static_assert(badge_bmp.size() == 1782, "the badge file is 1,782 bytes");
static_assert(bar_end_bmp.size() == 246, "the end piece file is 246 bytes");

}  // namespace

namespace exp_internal {

const unsigned char *popup_badge_bmp(std::size_t &size)
{
    size = badge_bmp.size();
    return badge_bmp.data();
}

const unsigned char *popup_bar_end_bmp(std::size_t &size)
{
    size = bar_end_bmp.size();
    return bar_end_bmp.data();
}

}  // namespace exp_internal
