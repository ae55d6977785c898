// Drawing the front notification of the popup queue, phase by phase, and moving the queue on.
#include "exp/exp.h"
#include "exp/popup.h"

using namespace exp_internal;

namespace {

// Where the finished bar rests: the badge's left edge and the bar's top edge.
constexpr int rest_x = 24;
constexpr int rest_y = 210;
constexpr int screen_bottom = 240;
constexpr int rise_height = 30;      // from the screen's bottom edge to rest_y, and back down
constexpr int badge_centre_x = 148;  // where the badge rises, centred on the 320-pixel screen
constexpr int slide_distance = badge_centre_x - rest_x;
constexpr int bar_height = 24;
constexpr int badge_width = 24;
constexpr int badge_overlap = 2;  // the fill starts under the badge's right edge
constexpr int mirror_x = 318;     // the end piece mirrors the badge about the screen centre
constexpr int text_x = 50;
constexpr int text_raise = 2;  // resting text sits this far above the bar's top edge
constexpr int line_gap = 10;

// One frame of the popup. The bar, when shown, runs along the badge's top edge from under the badge's
// right edge to the end piece, which mirrors the badge about the screen centre.
struct PopupFrame {
    int badge_x, badge_y;
    bool bar;
    const char *text1;  // null: no text
    const char *text2;
    int text_y;
};

void blit_at(SDL_Surface *picture, int x, int y)
{
    if (!picture)
        return;
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(picture, nullptr, popup_screen, &at);
}

// The phase follows from t against the entry's own boundaries; equal boundaries skip a phase.
PopupFrame frame_for(const PopupEntry &e, Uint32 t)
{
    if (t < e.rise_end) {
        int y = screen_bottom - static_cast<int>(rise_height * t / e.rise_end);
        return {badge_centre_x, y, false, nullptr, nullptr, 0};
    }
    if (t < e.widen_end) {
        int f = static_cast<int>(slide_distance * (t - e.rise_end) / (e.widen_end - e.rise_end));
        return {badge_centre_x - f, rest_y, true, nullptr, nullptr, 0};
    }
    const int text_y = rest_y - text_raise;
    if (t < e.title_end)
        return {rest_x, rest_y, true, e.title.c_str(), nullptr, text_y};
    if (t < e.text_end)
        return {rest_x, rest_y, true, e.line1.c_str(), e.line2.c_str(), text_y};
    // Sinking, the text rows follow the bar's top edge.
    int y = rest_y + static_cast<int>(rise_height * (t - e.text_end) / (e.end - e.text_end));
    if (!e.line1.empty())
        return {rest_x, y, true, e.line1.c_str(), e.line2.c_str(), y};
    return {rest_x, y, true, e.title.c_str(), nullptr, y};
}

// Fill, badge, end piece, text: each later part lies over the earlier ones.
void draw_frame(const PopupFrame &f)
{
    if (!popup_screen)
        return;
    int end_x = mirror_x - f.badge_x;
    if (f.bar) {
        int bar_x = f.badge_x + badge_width - badge_overlap;
        SDL_Rect fill = {static_cast<Sint16>(bar_x), static_cast<Sint16>(f.badge_y), static_cast<Uint16>(end_x - bar_x),
                         bar_height};
        SDL_FillRect(popup_screen, &fill, SDL_MapRGB(popup_screen->format, 101, 143, 101));
    }
    blit_at(popup_badge, f.badge_x, f.badge_y);
    if (f.bar)
        blit_at(popup_bar_end, end_x, f.badge_y);
    // A line wider than the bar is cut so that it ends before the end piece.
    const int text_width = end_x - text_x;
    draw_popup_text(popup_screen, f.text1, text_x, f.text_y, 255, 255, 0, popup_font, text_width);
    draw_popup_text(popup_screen, f.text2, text_x, f.text_y + line_gap, 255, 255, 0, popup_font, text_width);
}

// What the last exp_popup_draw drew, by value: equal records draw equal pixels over an equal picture.
struct DrawnPopup {
    bool valid;  // false: nothing drawn yet, or the front entry left after it
    PopupFrame frame;
    std::string text1, text2;
    SDL_Surface *screen, *badge, *bar_end;
    TTF_Font *font;
};
DrawnPopup last_drawn;

bool same_text(const std::string &drawn, const char *text)
{
    return text ? drawn == text : drawn.empty();
}

bool drawn_last(const PopupFrame &f)
{
    const PopupFrame &d = last_drawn.frame;
    return last_drawn.valid && d.badge_x == f.badge_x && d.badge_y == f.badge_y && d.bar == f.bar &&
           d.text_y == f.text_y && same_text(last_drawn.text1, f.text1) && same_text(last_drawn.text2, f.text2) &&
           last_drawn.screen == popup_screen && last_drawn.badge == popup_badge &&
           last_drawn.bar_end == popup_bar_end && last_drawn.font == popup_font;
}

void remember_drawn(const PopupFrame &f)
{
    last_drawn = {true,         f,           f.text1 ? f.text1 : "", f.text2 ? f.text2 : "",
                  popup_screen, popup_badge, popup_bar_end,          popup_font};
}

}  // namespace

int exp_popup_pending(void)
{
    return popup_queue.empty() ? 0 : 1;
}

int exp_popup_unchanged(void)
{
    if (!popup_started || !popup_enabled || popup_queue.empty())
        return 0;
    const PopupEntry &front = popup_queue.front();
    const Uint32 t = popup_now() - front.start;
    return t < front.end && drawn_last(frame_for(front, t)) ? 1 : 0;
}

void exp_popup_draw(void)
{
    // Step 1. Notifications queued during start-up begin with the first frame, however long it took.
    if (!popup_started) {
        popup_started = 1;
        if (!popup_queue.empty())
            popup_queue.front().start = popup_now();
    }
    if (popup_queue.empty())
        return;
    // Step 2. Switched off: one entry leaves per frame, undrawn; the one behind it starts afresh.
    if (!popup_enabled) {
        popup_queue.pop_front();
        last_drawn.valid = false;
        if (!popup_queue.empty())
            popup_queue.front().start = popup_now();
        return;
    }
    // Step 3. Unsigned arithmetic keeps t right across the clock's wrap.
    PopupEntry &front = popup_queue.front();
    Uint32 t = popup_now() - front.start;
    if (t >= front.end) {
        // The frame in which an entry leaves shows nothing; the next one is timed from now.
        popup_queue.pop_front();
        last_drawn.valid = false;
        if (!popup_queue.empty())
            popup_queue.front().start = popup_now();
        return;
    }
    // Step 4. The host hears of an entry as the player first sees it, to sound it then.
    if (!front.begun) {
        front.begun = true;
        if (popup_start_hook)
            popup_start_hook(front.id);
    }
    const PopupFrame frame = frame_for(front, t);
    draw_frame(frame);
    remember_drawn(frame);
}
