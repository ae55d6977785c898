// The popup's queue of notifications: the state record, the clock, queueing and the description split.
#include "exp/exp.h"
#include "exp/popup.h"

#include <cstring>

namespace exp_internal {

std::deque<PopupEntry> popup_queue;
SDL_Surface *popup_screen = nullptr;
SDL_Surface *popup_badge = nullptr;
SDL_Surface *popup_bar_end = nullptr;
TTF_Font *popup_font = nullptr;
int popup_enabled = 1;
int popup_started = 0;
void (*popup_start_hook)(int id) = nullptr;

namespace {

Uint32 (*popup_clock)() = nullptr;  // null: SDL_GetTicks

// Longest description that stays on one line, and so the last position a cut may fall on.
constexpr std::size_t line_length = 48;
// How long the title and the description are each shown, and how long the bar takes to sink.
constexpr Uint32 show_time = 2150;
constexpr Uint32 sink_time = 200;

}  // namespace

Uint32 popup_now()
{
    return popup_clock ? popup_clock() : SDL_GetTicks();
}

void popup_set_clock(Uint32 (*clock)())
{
    popup_clock = clock;
}

void popup_reset()
{
    exp_popup_release();
    if (popup_font)
        TTF_CloseFont(popup_font);
    popup_font = nullptr;
    forget_prepared_glyphs();
    popup_queue.clear();
    popup_enabled = 1;
    popup_started = 0;
    popup_start_hook = nullptr;
    popup_clock = nullptr;
}

void split_description(const char *text, std::string &line1, std::string &line2)
{
    line1.clear();
    line2.clear();
    std::size_t length = std::strlen(text);
    if (length <= line_length) {
        line1 = text;
        return;
    }
    // A space at position 0 would leave an empty first line, so the search stops at 1.
    for (std::size_t i = line_length; i >= 1; --i) {
        if (text[i] == ' ') {
            line1.assign(text, i);
            line2.assign(text + i + 1);
            return;
        }
    }
}

}  // namespace exp_internal

using namespace exp_internal;

void exp_popup_notify(int id, int points, const char *title, const char *description)
{
    // The greeting is queued at start-up: its glyphs are loaded there, not in a frame of its popup.
    exp_popup_prepare_text(title);
    exp_popup_prepare_text(description);
    PopupEntry entry{id, points, {}, {}, {}, popup_now(), 150, 300, 300, 300, 300};
    if (title) {
        entry.title = title;
        if (!entry.title.empty())
            entry.title_end = entry.widen_end + show_time;
    }
    entry.text_end = entry.title_end;
    if (description) {
        split_description(description, entry.line1, entry.line2);
        if (!entry.line1.empty())
            entry.text_end = entry.title_end + show_time;
    }
    entry.end = entry.text_end + sink_time;
    popup_queue.push_back(std::move(entry));
}

void exp_popup_enable(int flag)
{
    popup_enabled = flag;
}

void exp_popup_set_clock(unsigned int (*clock)(void))
{
    popup_set_clock(clock);
}
void exp_popup_set_start_hook(void (*hook)(int id))
{
    popup_start_hook = hook;
}
