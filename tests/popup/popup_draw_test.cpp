// The popup's pictures on screen: badge and bar positions through every phase, colours, the text.
#include "popup_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Where the parts of one frame must be: the badge's top-left corner, and on the bar's top row the
// first and last filled column (to < from: no fill); the end piece follows the fill's last column.
struct GeometryCase {
    const char *name;
    Uint32 t;
    int badge_x, badge_y;
    bool bar;
    int fill_from, fill_to;
};

// A title and a description of one blank each: every phase is there (4800 ms), and no glyph covers
// the bar. Sink starts at 4600.
const GeometryCase geometry_cases[] = {
    {"rise_halfway", 75, 148, 225, false, 0, 0},
    {"rise_last_frame", 149, 148, 211, false, 0, 0},
    {"widen_first_frame_bar_width_0", 150, 148, 210, true, 170, 169},
    {"widen_halfway", 225, 86, 210, true, 108, 231},
    {"widen_last_frame", 299, 25, 210, true, 47, 292},
    {"title_first_frame", 300, 24, 210, true, 46, 293},
    {"description_last_frame", 4599, 24, 210, true, 46, 293},
    {"sink_first_frame", 4600, 24, 210, true, 46, 293},
    {"sink_6_pixels_down", 4640, 24, 216, true, 46, 293},
    {"sink_last_frame_clipped", 4799, 24, 239, true, 46, 293},
};

class PopupGeometry : public PopupScreen, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PopupGeometry, BadgeFillAndEndPieceSitWhereThePhaseSays)
{
    const GeometryCase &c = GetParam();
    exp_popup_notify(3, 10, " ", " ");
    draw_at(0);  // the first frame starts the entry
    draw_at(c.t);
    const Uint16 fill = rgb(FILL[0], FILL[1], FILL[2]);
    const Uint16 light = rgb(LIGHT[0], LIGHT[1], LIGHT[2]);
    const Uint16 dark = rgb(DARK[0], DARK[1], DARK[2]);
    EXPECT_TRUE(badge_at(c.badge_x, c.badge_y));
    const int y = c.badge_y;
    if (!c.bar) {
        // Nothing but the badge: right of it and above it the screen is as it was.
        for (int x = c.badge_x + 24; x < 320; ++x)
            EXPECT_EQ(pixel(x, y + 5), background()) << x;
        return;
    }
    // The bar's top row: badge edge, then fill up to the end piece, whose top corner is see-through.
    EXPECT_EQ(pixel(c.fill_from - 1, y), light);
    for (int x = c.fill_from; x <= c.fill_to; ++x)
        ASSERT_EQ(pixel(x, y), fill) << "x " << x;
    EXPECT_EQ(pixel(c.fill_to + 1, y), background());
    EXPECT_EQ(pixel(c.fill_to + 2, y), background());
    EXPECT_EQ(pixel(c.fill_to + 3, y), background());
    EXPECT_EQ(pixel(c.badge_x, y - 1), background());
    // The end piece, two columns right of the fill: fill colour, then the dark edge.
    if (y + 12 < 240) {
        EXPECT_EQ(pixel(c.fill_to + 1, y + 12), fill);
        EXPECT_EQ(pixel(c.fill_to + 2, y + 12), dark);
        EXPECT_EQ(pixel(c.fill_to + 3, y + 12), background());
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, PopupGeometry, ::testing::ValuesIn(geometry_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PopupScreen, RiseStartsBelowTheScreen)
{
    exp_popup_notify(3, 10, " ", " ");
    draw_at(0);
    EXPECT_TRUE(untouched());
}

TEST_F(PopupScreen, FinishedBarCoversItsRectangleWithSeeThroughCorners)
{
    exp_popup_notify(3, 10, " ", " ");
    draw_at(0);
    draw_at(1000);
    const Uint16 fill = rgb(FILL[0], FILL[1], FILL[2]);
    const Uint16 dark = rgb(DARK[0], DARK[1], DARK[2]);
    const Uint16 magenta = rgb(255, 0, 255);
    // Outside the rectangle x 24 to 295, y 210 to 233 nothing changed, and no key colour shows anywhere.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bool inside = x >= 24 && x <= 295 && y >= 210 && y <= 233;
            if (!inside) {
                ASSERT_EQ(pixel(x, y), background()) << x << "," << y;
            }
            ASSERT_NE(pixel(x, y), magenta) << x << "," << y;
        }
    // Between the badge and the end piece, the fill in the bar's own colour.
    for (int y = 210; y <= 233; ++y)
        for (int x = 48; x <= 293; ++x)
            ASSERT_EQ(pixel(x, y), fill) << x << "," << y;
    // The badge's see-through corners show the screen on the left and the fill on the right.
    for (auto [x, y] : {std::pair{24, 210}, {25, 210}, {24, 211}, {24, 232}, {24, 233}, {25, 233}})
        EXPECT_EQ(pixel(x, y), background()) << x << "," << y;
    for (auto [x, y] : {std::pair{46, 210}, {47, 210}, {47, 211}, {47, 232}, {46, 233}, {47, 233}})
        EXPECT_EQ(pixel(x, y), fill) << x << "," << y;
    // The end piece: fill column and dark column with see-through corners.
    for (auto [x, y] : {std::pair{294, 210}, {295, 210}, {295, 211}, {295, 232}, {294, 233}, {295, 233}})
        EXPECT_EQ(pixel(x, y), background()) << x << "," << y;
    for (int y = 211; y <= 232; ++y)
        EXPECT_EQ(pixel(294, y), fill) << y;
    for (int y = 212; y <= 231; ++y)
        EXPECT_EQ(pixel(295, y), dark) << y;
}

TEST_F(PopupScreen, BadgePixelsFollowTheLetterGrid)
{
    exp_popup_notify(3, 10, " ", " ");
    draw_at(0);
    draw_at(149);  // the whole badge at (148, 211), nothing else drawn
    const Uint16 yellow = rgb(YELLOW[0], YELLOW[1], YELLOW[2]);
    const Uint16 green = rgb(111, 153, 111);
    const Uint16 dark = rgb(DARK[0], DARK[1], DARK[2]);
    // Row 15 of the badge: "LYYYYGGGYYDGGGYDGYYDGGGD".
    const char *row = "LYYYYGGGYYDGGGYDGYYDGGGD";
    const Uint16 light = rgb(LIGHT[0], LIGHT[1], LIGHT[2]);
    for (int col = 0; col < 24; ++col) {
        Uint16 want = row[col] == 'L' ? light : row[col] == 'Y' ? yellow : row[col] == 'G' ? green : dark;
        EXPECT_EQ(pixel(148 + col, 211 + 15), want) << "column " << col;
    }
}

// Text needs the built-in font; without it these tests say so instead of passing on a blank bar.
class PopupText : public PopupScreen {
protected:
    void SetUp() override
    {
        PopupScreen::SetUp();
        ASSERT_NE(popup_font, nullptr) << "the built-in font did not open";
    }
    std::vector<Uint16> whole_screen() const
    {
        std::vector<Uint16> all;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                all.push_back(pixel(x, y));
        return all;
    }
    // The pixels of the rows y0 .. y0 + 21 from x 48 to 293, where the text lines lie.
    std::vector<Uint16> text_band(int y0) const
    {
        std::vector<Uint16> band;
        for (int y = y0; y < y0 + 22; ++y)
            for (int x = 48; x <= 293; ++x)
                band.push_back(pixel(x, y));
        return band;
    }
};

TEST_F(PopupText, TitleAndDescriptionLinesAreYellowAt50And208And218)
{
    const char *title = "Siete de oros";
    // Split at the space at 47: "... larga," and "segunda linea".
    const char *description = "Primera linea de la descripcion bastante larga, segunda linea";
    // What the screen must show: a bar without text, with the lines drawn on it where they belong.
    exp_popup_notify(1, 5, " ", " ");
    draw_at(0);
    draw_at(1000);
    draw_popup_text(screen, title, 50, 208, 255, 255, 0, popup_font);
    std::vector<Uint16> want_title = whole_screen();
    draw_at(1000);
    draw_popup_text(screen, "Primera linea de la descripcion bastante larga,", 50, 208, 255, 255, 0, popup_font);
    draw_popup_text(screen, "segunda linea", 50, 218, 255, 255, 0, popup_font);
    std::vector<Uint16> want_description = whole_screen();

    popup_queue.clear();
    test_now = 5000;
    exp_popup_notify(2, 5, title, description);
    draw_at(6000);
    EXPECT_EQ(whole_screen(), want_title);
    auto yellow = yellow_text_pixels();
    ASSERT_FALSE(yellow.empty());
    for (auto [x, y] : yellow) {
        EXPECT_GE(x, 50);
        EXPECT_GE(y, 208);
    }
    draw_at(8000);
    EXPECT_EQ(whole_screen(), want_description);
    EXPECT_NE(yellow_text_pixels(), yellow);
}

TEST_F(PopupText, SinkingTextFollowsTheBarsTopEdge)
{
    // On a background of the fill colour, what lies under the text is the same while resting and
    // sinking, so the sinking band must be the resting band moved down pixel for pixel. The resting
    // text sits at 208, two pixels above the bar; sinking, at the bar's top edge.
    std::memcpy(back, FILL, 3);
    struct Case {
        const char *name, *title, *description;
        Uint32 resting, sinking;  // t of a frame of the last resting phase, and of a sinking frame
        int sink_y;
    } cases[] = {
        {"two description lines", "Titulo", "Una descripcion que ocupa dos lineas en la barra del logro", 3000, 4640,
         216},
        {"title only", "Solo el titulo", nullptr, 1000, 2460, 211},
        {"title only, lowest full band", "Solo el titulo", "", 1000, 2504, 218},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        popup_reset();
        popup_set_clock([] { return test_now; });
        exp_popup_init(screen);
        exp_popup_notify(1, 5, c.title, c.description);
        draw_at(0);
        draw_at(c.resting);
        std::vector<Uint16> resting = text_band(208);
        ASSERT_FALSE(yellow_text_pixels().empty());
        draw_at(c.sinking);
        EXPECT_TRUE(badge_at(24, c.sink_y));
        EXPECT_EQ(text_band(c.sink_y), resting);
    }
}

TEST_F(PopupText, EmptyTitleGoesStraightToTheDescription)
{
    exp_popup_notify(2, 5, "", "Solo descripcion");
    draw_at(0);
    draw_at(299);
    EXPECT_TRUE(yellow_text_pixels().empty());
    draw_at(300);
    EXPECT_FALSE(yellow_text_pixels().empty());
    draw_at(2450);  // sinking with the description at the bar's top edge
    EXPECT_TRUE(badge_at(24, 210));
    EXPECT_FALSE(yellow_text_pixels().empty());
    draw_at(2650);
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(popup_queue.empty());
}

TEST_F(PopupText, DrawPopupTextDrawsNothingForNullOrEmptyText)
{
    draw_popup_text(screen, nullptr, 50, 100, 255, 255, 0, popup_font);
    draw_popup_text(screen, "", 50, 100, 255, 255, 0, popup_font);
    EXPECT_TRUE(untouched());
    draw_popup_text(screen, "Hola", 50, 100, 255, 255, 0, popup_font);
    EXPECT_FALSE(yellow_text_pixels().empty());
}

// The built-in files themselves: what SDL's loader and the handheld's tools expect of a 24-bit BMP.
TEST(PopupBuiltinPictures, AreBottomUp24BitBmpsOfTheGivenSizes)
{
    struct Case {
        const char *name;
        const unsigned char *(*get)(std::size_t &);
        std::size_t size;
        int width, row_bytes;
    } cases[] = {{"badge", popup_badge_bmp, 1782, 24, 72}, {"bar end", popup_bar_end_bmp, 246, 2, 8}};
    auto le32 = [](const unsigned char *p) {
        return static_cast<std::size_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t size = 0;
        const unsigned char *bmp = c.get(size);
        ASSERT_EQ(size, c.size);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(le32(bmp + 2), c.size);
        EXPECT_EQ(le32(bmp + 10), 54u);
        EXPECT_EQ(le32(bmp + 14), 40u);
        EXPECT_EQ(le32(bmp + 18), static_cast<std::size_t>(c.width));
        EXPECT_EQ(le32(bmp + 22), 24u);  // positive height: bottom-up
        EXPECT_EQ(bmp[26] | bmp[27] << 8, 1);
        EXPECT_EQ(bmp[28] | bmp[29] << 8, 24);
        EXPECT_EQ(le32(bmp + 30), 0u);  // uncompressed
        // The first stored row is the bottom one, whose first pixel is see-through magenta (B, G, R).
        EXPECT_EQ(bmp[54], 255);
        EXPECT_EQ(bmp[55], 0);
        EXPECT_EQ(bmp[56], 255);
        for (int row = 0; row < 24; ++row)
            for (int pad = c.width * 3; pad < c.row_bytes; ++pad)
                EXPECT_EQ(bmp[54 + row * c.row_bytes + pad], 0) << "row " << row;
    }
    // The badge's top row, stored last: "MMLL...", so its third pixel is light green.
    std::size_t size = 0;
    const unsigned char *badge = popup_badge_bmp(size);
    const unsigned char *top = badge + 54 + 23 * 72;
    EXPECT_EQ(top[6], 127);
    EXPECT_EQ(top[7], 165);
    EXPECT_EQ(top[8], 127);
}

TEST(PopupBuiltinFont, IsTheFontFileByteForByte)
{
    std::ifstream file(POPUP_FONT_FILE, std::ios::binary);
    ASSERT_TRUE(file) << POPUP_FONT_FILE;
    std::vector<unsigned char> want((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> built(popup_font_data, popup_font_data + popup_font_size);
    EXPECT_EQ(built, want);
}

}  // namespace

// What popup_characters reads a text as: UTF-8 only when the whole text is valid UTF-8.
TEST_F(PopupText, ValidUtf8IsReadAsUtf8AndAnythingElseAsLatin1)
{
    struct Case {
        const char *name, *text;
        std::vector<Uint16> want;  // without the terminating zero
    } cases[] = {
        {"plain ASCII", "Ana", {'A', 'n', 'a'}},
        {"UTF-8 from a desktop editor",
         "Nu\xc3\xb1"
         "ez",
         {'N', 'u', 0xF1, 'e', 'z'}},
        {"the game's own Latin-1",
         "Nu\xf1"
         "ez",
         {'N', 'u', 0xF1, 'e', 'z'}},
        {"a sequence cut at the end", "Nu\xc3", {'N', 'u', 0xC3}},
        {"an overlong slash", "a\xc0\xaf", {'a', 0xC0, 0xAF}},
        {"an encoded surrogate", "\xed\xa0\x80", {0xED, 0xA0, 0x80}},
        {"a character the font lacks",
         "a\xe4\xb8\xad"
         "b",
         {'a', '?', 'b'}},
        {"a character past 16 bits", "\xf0\x9f\x83\x8f", {'?'}},
    };
    for (const Case &c : cases) {
        std::vector<Uint16> want = c.want;
        want.push_back(0);
        EXPECT_EQ(popup_characters(c.text, popup_font), want) << c.name;
    }
}

TEST_F(PopupText, AUtf8NameLooksAsItsLatin1Spelling)
{
    draw_popup_text(screen,
                    "Login... Nu\xf1"
                    "ez",
                    50, 100, 255, 255, 0, popup_font);
    const auto latin1 = whole_screen();
    clear();
    draw_popup_text(screen,
                    "Login... Nu\xc3\xb1"
                    "ez",
                    50, 100, 255, 255, 0, popup_font);
    EXPECT_EQ(whole_screen(), latin1);
    // And the 8-bit text is drawn as the font's own 8-bit renderer draws it.
    clear();
    SDL_Surface *rendered = TTF_RenderText_Blended(popup_font,
                                                   "Login... Nu\xf1"
                                                   "ez",
                                                   SDL_Color{255, 255, 0, 0});
    ASSERT_NE(rendered, nullptr);
    SDL_Rect at = {50, 100, 0, 0};
    SDL_BlitSurface(rendered, nullptr, screen, &at);
    SDL_FreeSurface(rendered);
    EXPECT_EQ(whole_screen(), latin1);
}

// Glyphs loaded ahead, as the game loads its achievements' at start-up, draw the pixels that glyphs
// loaded by the line's own drawing draw: in yellow, with an accent, and where the line is cut.
TEST_F(PopupText, PreparedGlyphsDrawAsGlyphsLoadedByTheLine)
{
    const struct {
        const char *text;
        int max_width;
    } lines[] = {
        {"Has conseguido una escoba de mano.", INT_MAX},
        {"Login... Nu\xc3\xb1"
         "ez",
         INT_MAX},
        {"You left a sweep to your rival.", 80},
    };
    auto draw_lines = [&] {
        clear();
        int y = 100;
        for (const auto &line : lines) {
            draw_popup_text(screen, line.text, 50, y, 255, 255, 0, popup_font, line.max_width);
            y += 10;
        }
        return whole_screen();
    };
    const std::vector<Uint16> loaded_by_lines = draw_lines();
    ASSERT_FALSE(yellow_text_pixels().empty());
    popup_reset();
    exp_popup_init(screen);
    for (const auto &line : lines)
        exp_popup_prepare_text(line.text);
    EXPECT_EQ(draw_lines(), loaded_by_lines);
}

TEST_F(PopupText, ALongNameIsCutToEndInsideTheBar)
{
    test_now = 0;
    popup_queue.clear();
    exp_popup_notify(0, 0, "Login... Maria de los Angeles Fernandez de Villanueva y Montenegro", "");
    draw_at(0);
    draw_at(1000);
    const auto yellow = yellow_text_pixels();
    ASSERT_FALSE(yellow.empty());
    int rightmost = 0;
    for (auto [x, y] : yellow)
        rightmost = std::max(rightmost, x);
    EXPECT_LT(rightmost, 294) << "the text runs onto the bar's end piece or past it";
    EXPECT_GT(rightmost, 280) << "the line is cut shorter than the bar";
}

TEST_F(PopupText, UnchangedOnlyWhenTheNextFrameDrawsTheSamePixels)
{
    // Two entries alike, so that the second's first frame is the first's resting frame once more; but the
    // frame between them, in which the first leaves, draws nothing.
    exp_popup_notify(1, 10, "Siete de oros", "Primera linea de la descripcion bastante larga, segunda linea");
    exp_popup_notify(1, 10, "Siete de oros", "Primera linea de la descripcion bastante larga, segunda linea");
    draw_at(0);
    std::vector<Uint16> last = whole_screen();
    int resting = 0;
    for (Uint32 now = 10; now < 12000; now += 10) {
        test_now = now;
        const bool unchanged = exp_popup_unchanged() == 1;
        draw_at(now);
        const std::vector<Uint16> drawn = whole_screen();
        if (unchanged) {
            ASSERT_EQ(drawn, last) << "at " << now << " ms";
            resting++;
        }
        last = drawn;
    }
    EXPECT_TRUE(popup_queue.empty());
    EXPECT_GT(resting, 2 * 300) << "most of each entry's 4.8 s rests";
    EXPECT_EQ(exp_popup_unchanged(), 0) << "no popup left";
}
