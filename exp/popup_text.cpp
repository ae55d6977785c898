// The popup's lines of text: names and descriptions as people write them, cut to fit the bar.
#include "exp/exp.h"
#include "exp/popup.h"

namespace {

// The code point of the UTF-8 sequence at s, advancing s past it; -1 when s holds no valid sequence
// (a stray byte, a cut or overlong sequence, a surrogate, or a value past U+10FFFF).
long next_utf8(const unsigned char *&s)
{
    const unsigned char lead = *s;
    int extra;
    long value;
    long least;
    if (lead < 0x80) {
        ++s;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return -1;  // also stops at the terminating zero
        value = (value << 6) | (s[i] & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    s += extra + 1;
    return value;
}

// True when the first count characters (and the terminating zero after them) fit in max_width.
bool fits(TTF_Font *font, std::vector<Uint16> line, std::size_t count, int max_width)
{
    line.resize(count);
    line.push_back(0);
    int w = 0, h = 0;
    return TTF_SizeUNICODE(font, line.data(), &w, &h) == 0 && w <= max_width;
}

}  // namespace

namespace exp_internal {

std::vector<Uint16> popup_characters(const char *text, TTF_Font *font)
{
    std::vector<Uint16> out;
    if (!text)
        text = "";
    for (const unsigned char *s = reinterpret_cast<const unsigned char *>(text); *s;) {
        const long c = next_utf8(s);
        if (c < 0) {
            // Not UTF-8: the 8-bit text it always was, byte for byte.
            out.clear();
            for (s = reinterpret_cast<const unsigned char *>(text); *s; ++s)
                out.push_back(*s);
            out.push_back(0);
            return out;
        }
        const bool drawable = c <= 0xFFFF && (!font || TTF_GlyphIsProvided(font, static_cast<Uint16>(c)));
        out.push_back(drawable ? static_cast<Uint16>(c) : '?');
    }
    out.push_back(0);
    return out;
}

// The characters whose glyphs the popup font has loaded by exp_popup_prepare_text.
static std::vector<bool> prepared;

void forget_prepared_glyphs()
{
    prepared.clear();
}

void draw_popup_text(SDL_Surface *screen, const char *text, int x, int y, Uint8 r, Uint8 g, Uint8 b, TTF_Font *font,
                     int max_width)
{
    if (!screen || !font || !text || !*text)
        return;
    std::vector<Uint16> line = popup_characters(text, font);
    std::size_t count = line.size() - 1;
    if (!fits(font, line, count, max_width)) {
        // The longest beginning that fits: fits() holds for lo characters and fails for hi.
        std::size_t lo = 0, hi = count;
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (fits(font, line, mid, max_width) ? lo : hi) = mid;
        }
        line.resize(lo);
        line.push_back(0);
    }
    SDL_Color colour = {r, g, b, 0};
    SDL_Surface *rendered = TTF_RenderUNICODE_Blended(font, line.data(), colour);
    if (!rendered)
        return;  // a text of zero width renders to nothing
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, screen, &at);
    SDL_FreeSurface(rendered);
}

}  // namespace exp_internal

using namespace exp_internal;

void exp_popup_prepare_text(const char *text)
{
    if (!popup_font || !text)
        return;
    if (prepared.empty())
        prepared.resize(0x10000);
    // Rendering a glyph alone stores its metrics and its picture in the font's cache, as drawing a line
    // with it would: the lines drawn later find them there. The picture does not hold the colour.
    for (const Uint16 c : popup_characters(text, popup_font)) {
        if (c == 0 || prepared[c])
            continue;
        prepared[c] = true;
        if (SDL_Surface *glyph = TTF_RenderGlyph_Blended(popup_font, c, SDL_Color{255, 255, 255, 0}))
            SDL_FreeSurface(glyph);
    }
}
