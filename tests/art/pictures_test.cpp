// The generated pictures as the game and the achievement service read them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "art_files.h"

namespace {

// Loads the generated bitmaps through SDL and checks sizes, colours and screen positions that the
// drawing code depends on. Each loaded surface is held by a Surface, which frees it at the end of
// its scope, while the tests read colours through pixel_at so that palette and direct-colour files
// compare alike. The card tests share one path list whose order matters. The icon test also reads
// the raw file header, and the shade test draws on a real 16-bit SDL screen.
struct SurfaceDeleter {
    void operator()(SDL_Surface *s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns an empty Surface when the file is missing or is no bitmap, so callers assert on it
// before using it.
Surface load(const std::string &path)
{
    start_sdl_video();
    return Surface(SDL_LoadBMP(path.c_str()));
}

// The order is relied on: the 40 faces come first, from 10.bmp to 49.bmp, then the back at index
// 40 and the shade last. One test drops the last entry to leave out the shade, and another takes
// indexes 0 to 39 as the faces.
std::vector<std::string> card_paths()
{
    std::vector<std::string> paths;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 10; ++rank)
            paths.push_back("bmps/" + std::to_string(suit + 1) + std::to_string(rank) + ".bmp");
    paths.push_back("bmps/dorso.bmp");
    paths.push_back("bmps/sombra.bmp");
    return paths;
}

bool is_key_blue(Rgba c)
{
    return c.r == 0 && c.g == 0 && c.b == 255;
}

// Joins four bytes, lowest first, so 24 is stored as 24, 0, 0, 0. The casts to uint8_t stop bytes
// above 127 from being sign-extended, and the top byte is widened to unsigned before its shift so
// that it cannot reach the sign bit of an int. The caller must make sure that at + 3 lies inside
// the string.
uint32_t le32(const std::string &bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
           static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

}  // namespace

TEST(CardPictures, EveryFaceTheBackAndTheShadeLoadAtTheCardFootprint)
{
    for (const std::string &path : card_paths()) {
        Surface s = load(path);
        ASSERT_TRUE(s) << path << ": " << SDL_GetError();
        EXPECT_EQ(s->w, 32) << path;
        EXPECT_EQ(s->h, 50) << path;
    }
}

TEST(CardPictures, NoTwoCardsLookTheSame)
{
    std::vector<std::string> paths = card_paths();
    paths.pop_back();  // the shade is mostly see-through and is checked on its own
    // Colours are compared, not file bytes, so two files with the same picture but different
    // palettes still count as duplicates.
    std::vector<std::vector<uint32_t>> pixels;
    for (const std::string &path : paths) {
        Surface s = load(path);
        ASSERT_TRUE(s) << path;
        std::vector<uint32_t> all;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Rgba c = pixel_at(s.get(), x, y);
                all.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        pixels.push_back(all);
    }
    // Starting j after i compares each pair once and no card with itself: 41 pictures give 820
    // comparisons.
    for (size_t i = 0; i < pixels.size(); ++i)
        for (size_t j = i + 1; j < pixels.size(); ++j)
            EXPECT_NE(pixels[i], pixels[j]) << paths[i] << " and " << paths[j];
}

TEST(CardShade, SeeThroughIsExactlyPureBlueAndTheRestIsOpaque)
{
    Surface shade = load("bmps/sombra.bmp");
    ASSERT_TRUE(shade);
    int see_through = 0;
    for (int y = 0; y < shade->h; ++y)
        for (int x = 0; x < shade->w; ++x) {
            Rgba c = pixel_at(shade.get(), x, y);
            if (is_key_blue(c)) {
                ++see_through;
                continue;
            }
            // a nearly-blue pixel would miss the colour key and cover the card in blue
            EXPECT_FALSE(c.r < 16 && c.g < 16 && c.b > 200) << "near-blue at " << x << "," << y;
        }
    // Half of the 1600 pixels is 800, so at least 801 must be the key colour.
    EXPECT_GT(see_through, 32 * 50 / 2) << "most of the card must show through";
    // Rows 0 and 49 must be solid along their whole width, which gives the shade an unbroken top
    // and bottom edge.
    for (int x = 0; x < 32; ++x) {
        EXPECT_FALSE(is_key_blue(pixel_at(shade.get(), x, 0))) << "top edge " << x;
        EXPECT_FALSE(is_key_blue(pixel_at(shade.get(), x, 49))) << "bottom edge " << x;
    }
}

// Blitted as the game does (converted to a 16-bit screen, blue as the colour key), the shade
// leaves both corner numbers of every face exactly as they were and marks the card's edge.
TEST(CardShade, KeepsTheCornerNumbersOfEveryFaceReadable)
{
    start_sdl_video();
    // SDL owns the screen surface, so it stays a plain pointer and is not put in a Surface. The
    // mode must be set before SDL_DisplayFormat, which converts to the screen's format.
    SDL_Surface *screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    ASSERT_TRUE(screen) << SDL_GetError();
    Surface raw_shade = load("bmps/sombra.bmp");
    ASSERT_TRUE(raw_shade);
    Surface shade(SDL_DisplayFormat(raw_shade.get()));
    // The key is mapped in the converted surface's format, because the blit compares stored pixel
    // values. Mapping it with the raw file's format could give a number that matches no blue pixel
    // here.
    SDL_SetColorKey(shade.get(), SDL_SRCCOLORKEY, SDL_MapRGB(shade->format, 0, 0, 255));
    // The rectangles cover x 2 to 10, y 2 to 8 and x 21 to 29, y 40 to 47: 63 and 72 pixels, so
    // 135 colours are kept for each face.
    const SDL_Rect corners[] = {{2, 2, 9, 7}, {21, 40, 9, 8}};
    for (int i = 0; i < 40; ++i) {
        const std::string path = card_paths()[i];
        Surface raw = load(path);
        ASSERT_TRUE(raw) << path;
        Surface face(SDL_DisplayFormat(raw.get()));
        SDL_Rect at{0, 0, 0, 0};
        // The face is drawn at the same place each time and covers the whole card area, wiping out
        // the shade left by the previous round.
        SDL_BlitSurface(face.get(), nullptr, screen, &at);
        std::vector<uint32_t> before;
        for (const SDL_Rect &r : corners)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    Rgba c = pixel_at(screen, x, y);
                    before.push_back(c.r << 16 | c.g << 8 | c.b);
                }
        // The middle of the top edge lies outside both corner rectangles, so it can change while
        // they must not.
        Rgba edge_before = pixel_at(screen, 16, 0);
        // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so the
        // position is set afresh before it is used again.
        at = {0, 0, 0, 0};
        SDL_BlitSurface(shade.get(), nullptr, screen, &at);
        // Counts through the saved colours, so these loops must visit the pixels in the same order
        // as the ones that filled the list.
        size_t k = 0;
        for (const SDL_Rect &r : corners)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    Rgba c = pixel_at(screen, x, y);
                    EXPECT_EQ(before[k++], uint32_t(c.r << 16 | c.g << 8 | c.b))
                        << path << " corner pixel " << x << "," << y;
                }
        Rgba edge_after = pixel_at(screen, 16, 0);
        // A change in one channel is enough; the check fails only when red, green and blue all
        // stay the same.
        EXPECT_FALSE(edge_before.r == edge_after.r && edge_before.g == edge_after.g && edge_before.b == edge_after.b)
            << path << ": the selection must show";
    }
}

TEST(AchievementIcons, PassTheServicesSizeTestAndLoad)
{
    std::vector<std::string> paths;
    for (int id = 1; id <= 12; ++id)
        paths.push_back(std::string("bmps/exp") + (id < 10 ? "0" : "") + std::to_string(id) + ".bmp");
    paths.push_back("bmps/exp.icon.bmp");
    for (const std::string &path : paths) {
        const std::string bytes = read_file(path);
        // A bitmap's 14-byte file header and 40-byte info header make 54 bytes. Stopping here on a
        // shorter file also keeps the reads at offsets 18 and 22 inside the string.
        ASSERT_GE(bytes.size(), 54u) << path;
        EXPECT_EQ(bytes.substr(0, 2), "BM") << path;
        EXPECT_EQ(le32(bytes, 18), 24u) << path << " width";
        // The raw field shows what SDL's height would hide: a top-down bitmap stores a negative
        // height, so -24 would read as 4294967272 and fail.
        EXPECT_EQ(le32(bytes, 22), 24u) << path << " height";
        Surface s = load(path);
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(s->w, 24);
        EXPECT_EQ(s->h, 24);
    }
}

// Each menu picture sits where the menu draws it: inside its row's 21-pixel tap band, labels
// clear of the values at x 200, the title between y 25 and 75, the buttons exactly on their
// tap rectangles.
TEST(MenuPictures, SitInsideTheirPlacesOnTheScreen)
{
    struct Place {
        const char *path;
        int x, y;
        int right_limit, bottom_limit;  // exclusive
        int exact_w, exact_h;           // 0 = free
    };
    // The limits are screen positions, not sizes. The first label starts at 100,75 and must end by
    // 200,96, so it may be up to 100 wide and 21 high. For a button the limits agree with the
    // exact size: 25 + 66 is 91 and 175 + 11 is 186.
    const Place places[] = {
        {"bmps/mjugadores.bmp", 100, 75, 200, 96, 0, 0},   {"bmps/mpuntos.bmp", 100, 100, 200, 121, 0, 0},
        {"bmps/mreglas.bmp", 100, 125, 200, 146, 0, 0},    {"bmps/m2.bmp", 200, 75, 320, 96, 0, 0},
        {"bmps/m3.bmp", 200, 75, 320, 96, 0, 0},           {"bmps/m4.bmp", 200, 75, 320, 96, 0, 0},
        {"bmps/m11.bmp", 200, 100, 320, 121, 0, 0},        {"bmps/m21.bmp", 200, 100, 320, 121, 0, 0},
        {"bmps/m31.bmp", 200, 100, 320, 121, 0, 0},        {"bmps/msencillas.bmp", 200, 125, 320, 146, 0, 0},
        {"bmps/mcompletas.bmp", 200, 125, 320, 146, 0, 0}, {"bmps/msinrobos.bmp", 200, 125, 320, 146, 0, 0},
        {"bmps/mnivel.bmp", 100, 150, 200, 171, 0, 0},     {"bmps/mnormal.bmp", 200, 150, 320, 171, 0, 0},
        {"bmps/mexperto.bmp", 200, 150, 320, 171, 0, 0},   {"bmps/msalir.bmp", 25, 175, 91, 186, 66, 11},
        {"bmps/mseguir.bmp", 125, 175, 191, 186, 66, 11},  {"bmps/mrecords.bmp", 25, 195, 91, 206, 66, 11},
        {"bmps/mvolver.bmp", 127, 222, 193, 233, 66, 11},  {"bmps/mjugar.bmp", 225, 175, 301, 186, 76, 11},
    };
    for (const Place &p : places) {
        Surface s = load(p.path);
        ASSERT_TRUE(s) << p.path;
        // Start plus width is the first column after the picture, so reaching the exclusive limit
        // exactly still fits.
        EXPECT_LE(p.x + s->w, p.right_limit) << p.path;
        EXPECT_LE(p.y + s->h, p.bottom_limit) << p.path;
        if (p.exact_w) {
            EXPECT_EQ(s->w, p.exact_w) << p.path;
            EXPECT_EQ(s->h, p.exact_h) << p.path;
        }
    }
    Surface title = load("bmps/mtitulo.bmp");
    ASSERT_TRUE(title);
    EXPECT_LE(title->w, 320);
    // Starting at y 25, the title may be at most 50 rows high.
    EXPECT_LE(25 + title->h, 75) << "the title must end above the first row";
}
