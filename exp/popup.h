// The popup's internal records and helpers, shared by its source files and its tests; not public.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <climits>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace exp_internal {

// One queued notification; it owns its texts. The boundaries are milliseconds after start.
struct PopupEntry {
    int id;      // 0 for the service's own messages (the login greeting); stored, not drawn
    int points;  // stored, not drawn
    std::string title;
    std::string line1;
    std::string line2;
    Uint32 start;  // clock value at which the animation starts
    Uint32 rise_end;
    Uint32 widen_end;
    Uint32 title_end;
    Uint32 text_end;
    Uint32 end;
    bool begun = false;  // set when its first frame is drawn and the start hook has heard of it
};

// The popup's process-wide state.
extern std::deque<PopupEntry> popup_queue;  // front is drawn; unbounded
extern SDL_Surface *popup_screen;           // not owned
extern SDL_Surface *popup_badge;            // owned, 24 x 24, 16-bit, colour-keyed
extern SDL_Surface *popup_bar_end;          // owned, 2 x 24, 16-bit, colour-keyed
extern TTF_Font *popup_font;                // owned; stays open across exp_popup_release
extern int popup_enabled;                   // 0 drops entries without drawing them
extern int popup_started;                   // set by the first exp_popup_draw
extern void (*popup_start_hook)(int id);    // told of each entry's first drawn frame; may be null

// The one place the popup reads the time.
Uint32 popup_now();
// Replaces the clock (null restores SDL_GetTicks); for tests and benchmarks.
void popup_set_clock(Uint32 (*clock)());
// Frees everything the popup holds and sets its state back to program start; for tests.
void popup_reset();

// Fills line1 and line2 from a description: one line up to 48 characters, else cut at the last space
// among positions 1 to 48; both stay empty when there is no such space.
void split_description(const char *text, std::string &line1, std::string &line2);
// The characters of a line as the font draws them, zero-terminated: a text that is valid UTF-8 is read
// as UTF-8, with '?' for each character the font lacks; any other is one Latin-1 character per byte.
std::vector<Uint16> popup_characters(const char *text, TTF_Font *font);
// Draws one line of text with its top-left corner at (x, y), cut to the characters that fit in
// max_width pixels; a null or empty text draws nothing.
void draw_popup_text(SDL_Surface *screen, const char *text, int x, int y, Uint8 r, Uint8 g, Uint8 b, TTF_Font *font,
                     int max_width = INT_MAX);
// Forgets which glyphs exp_popup_prepare_text loaded, as the font they were loaded into is closed.
void forget_prepared_glyphs();

// The built-in pictures as Windows BMP files in memory.
const unsigned char *popup_badge_bmp(std::size_t &size);
const unsigned char *popup_bar_end_bmp(std::size_t &size);
// The built-in font file, generated into the build from exp/popup_font.ttf; size 0 when it was absent.
extern const unsigned char popup_font_data[];
extern const std::size_t popup_font_size;

}  // namespace exp_internal
