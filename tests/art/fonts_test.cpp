// The two generated fonts as SDL_ttf renders them at 8 points.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "art_files.h"

namespace {

struct FontCase {
    const char *name;
    const char *path;
};

const FontCase kFonts[] = {
    {"GameFont", "data/pixelberry.ttf"},
    {"PopupFont", "exp/popup_font.ttf"},
};

TTF_Font *open_font(const char *path)
{
    start_sdl_video();
    if (!TTF_WasInit() && TTF_Init() != 0)
        return nullptr;
    return TTF_OpenFont(path, 8);
}

std::vector<unsigned char> printable_latin1()
{
    std::vector<unsigned char> chars;
    for (int c = 0x20; c <= 0x7e; ++c)
        chars.push_back(static_cast<unsigned char>(c));
    for (int c = 0xa0; c <= 0xff; ++c)
        chars.push_back(static_cast<unsigned char>(c));
    return chars;
}

// Rows of a rendered line that hold any ink: first and last, or -1 when there is none.
struct InkRows {
    int first = -1, last = -1;
};

InkRows ink_rows(SDL_Surface *s)
{
    InkRows rows;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (pixel_at(s, x, y).a > 0) {
                if (rows.first < 0)
                    rows.first = y;
                rows.last = y;
                break;
            }
    return rows;
}

const SDL_Color kYellow = {255, 255, 0, 0};

class BothFonts : public testing::TestWithParam<FontCase> {
protected:
    void SetUp() override
    {
        font = open_font(GetParam().path);
        ASSERT_TRUE(font) << GetParam().path << ": " << TTF_GetError();
    }
    void TearDown() override
    {
        if (font)
            TTF_CloseFont(font);
    }
    TTF_Font *font = nullptr;
};

}  // namespace

TEST_P(BothFonts, RenderEveryPrintableLatin1Character)
{
    for (unsigned char c : printable_latin1()) {
        EXPECT_TRUE(TTF_GlyphIsProvided(font, c)) << "code " << int(c);
        const char text[2] = {static_cast<char>(c), 0};
        SDL_Surface *s = TTF_RenderText_Blended(font, text, kYellow);
        ASSERT_TRUE(s) << "code " << int(c);
        EXPECT_GT(s->w, 0) << "code " << int(c);
        EXPECT_GT(s->h, 0) << "code " << int(c);
        if (c != ' ' && c != 0xa0) {
            EXPECT_GE(ink_rows(s).first, 0) << "code " << int(c) << " draws nothing";
        }
        SDL_FreeSurface(s);
    }
}

// SDL_ttf cuts whatever lies above the ascent or below the descent: no glyph may reach there.
TEST_P(BothFonts, NoGlyphIsCutAtTheTopOrBottomOfTheLine)
{
    for (unsigned char c : printable_latin1()) {
        int minx, maxx, miny, maxy, advance;
        ASSERT_EQ(TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance), 0);
        EXPECT_LE(maxy, TTF_FontAscent(font)) << "code " << int(c);
        EXPECT_GE(miny, TTF_FontDescent(font)) << "code " << int(c);
        EXPECT_GE(minx, 0) << "code " << int(c);
        EXPECT_LE(maxx, advance) << "code " << int(c);
    }
}

// Every edge lands on a whole pixel at 8 points: blended text has no half-covered pixels.
TEST_P(BothFonts, GlyphEdgesFallOnWholePixels)
{
    std::string all;
    for (unsigned char c : printable_latin1())
        all += static_cast<char>(c);
    for (size_t at = 0; at < all.size(); at += 40) {
        const std::string line = all.substr(at, 40);
        SDL_Surface *s = TTF_RenderText_Blended(font, line.c_str(), kYellow);
        ASSERT_TRUE(s);
        int partial = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const int a = pixel_at(s, x, y).a;
                if (a > 3 && a < 252)
                    ++partial;
            }
        EXPECT_EQ(partial, 0) << "in the line starting at character " << at;
        SDL_FreeSurface(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Art, BothFonts, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<FontCase> &info) { return info.param.name; });

// The detail panel stacks lines eight pixels apart: capitals and the descenders below the
// baseline must fit those eight rows.
TEST(GameFont, LinesEightPixelsApartDoNotTouch)
{
    TTF_Font *font = open_font("data/pixelberry.ttf");
    ASSERT_TRUE(font);
    const char *lines[] = {"Cartas: 10", "Escobas: 3", "Ultimas cartas.", "Hgjpqy", "\xbf\xa1 Jugador 3"};
    for (const char *line : lines) {
        SDL_Surface *s = TTF_RenderText_Blended(font, line, kYellow);
        ASSERT_TRUE(s) << line;
        const InkRows rows = ink_rows(s);
        EXPECT_LE(rows.last - rows.first + 1, 8) << line;
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
}

// The popup writes a title at y 208, or two description lines at y 208 and 218, between
// x 50 and the bar's end piece at x 294, over a bar that spans y 210 to 233.
TEST(PopupFont, EveryAchievementTextFitsTheBar)
{
    TTF_Font *font = open_font("exp/popup_font.ttf");
    ASSERT_TRUE(font);
    const char *titles[] = {"Solitario.",         "Popular.",        "Lider.",  "Arrasando.",  "28.",
                            "Soy rico.",          "Una manita.",     "Precoz.", "En bandeja.", "Cegato.",
                            "100 por 100 legal.", "Login... Jugador"};
    const char *descriptions[] = {
        "Gana una partida contra un jugador.",      "Gana una partida contra dos jugadores.",
        "Gana una partida jugando en pareja.",      "Has ganado dejando a tus rivales con 5 puntos o menos.",
        "Has conseguido todos los sietes.",         "Has conseguido todos los oros.",
        "Has hecho 5 escobas en la misma partida.", "Has conseguido una escoba de mano.",
        "Le has dejado una escoba a tu rival.",     "Te has quedado con un rey siendo el postre.",
        "No has robado nada en una ronda.",
    };
    struct Line {
        std::string text;
        int y;
    };
    std::vector<Line> lines;
    for (const char *t : titles)
        lines.push_back({t, 208});
    for (const std::string d : descriptions) {
        // the popup's split: at the last space among the first 49 characters
        if (d.size() <= 48) {
            lines.push_back({d, 208});
            continue;
        }
        size_t cut = 48;
        while (cut > 0 && d[cut] != ' ')
            --cut;
        ASSERT_GT(cut, 0u) << d;
        lines.push_back({d.substr(0, cut), 208});
        lines.push_back({d.substr(cut + 1), 218});
    }
    for (const Line &line : lines) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeText(font, line.text.c_str(), &w, &h), 0);
        EXPECT_LE(50 + w, 294) << line.text;
        SDL_Surface *s = TTF_RenderText_Blended(font, line.text.c_str(), kYellow);
        ASSERT_TRUE(s) << line.text;
        const InkRows rows = ink_rows(s);
        EXPECT_GE(line.y + rows.first, 210) << line.text;
        EXPECT_LE(line.y + rows.last, 233) << line.text;
        SDL_FreeSurface(s);
    }
    // the two lines stay apart: the first line's lowest ink is above the second's highest
    SDL_Surface *s = TTF_RenderText_Blended(font, "gjpqy \xc1\xc9\xd1 Hgjpqy", kYellow);
    ASSERT_TRUE(s);
    const InkRows rows = ink_rows(s);
    EXPECT_LT(208 + rows.last, 218 + rows.first) << "descenders reach into the next line";
    SDL_FreeSurface(s);
    TTF_CloseFont(font);
}
