// The key cursor: its targets on each screen, its moves between them and its frame.
#include "app/screen/cursor.h"

#include "app/device/sound.h"
#include "app/screen/draw.h"
#include "app/screen/menu.h"
#include "app/screen/records_screen.h"
#include "app/state/app_state.h"
#include "game/state.h"

#include <SDL/SDL.h>

#include <cstdlib>

enum { START_X = 263, START_Y = 180 };  // the start button's middle, where the cursor first appears

int cursor_shown = 0;
int cursor_x = START_X;
int cursor_y = START_Y;

static SlotRect overlap(const SlotRect &a, const SlotRect &b)
{
    const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The card's picture is framed; it is tapped in the middle of the part that answers a tap.
static CursorTarget card_target(const SlotRect &picture, const SlotRect &tap)
{
    const SlotRect both = overlap(picture, tap);
    return {picture, both.x + both.w / 2, both.y + both.h / 2};
}

int cursor_targets(CursorTarget out[MAX_CURSOR_TARGETS])
{
    int count = 0;
    if (screen_mode == MENU_SCREEN) {
        for (int i = 0; i < menu_item_count && count < MAX_CURSOR_TARGETS; i++)
            if (menu_item_shown(menu_items[i]))
                out[count++] = card_target(menu_items[i].shown, menu_items[i].tap);
    } else if (screen_mode == RECORDS_SCREEN) {
        out[count++] = card_target(SlotRect{125, 220, 70, 15}, records_back_tap);
        if (records_page_count(levels_in_use(records)) > 1)
            out[count++] = card_target(records_page_tap, records_page_tap);
    } else if (screen_mode == GAME_SCREEN) {
        // What the game screen draws of the table, and the human's hand.
        for (int slot = 0; slot < TABLE_SLOTS && count < MAX_CURSOR_TARGETS; slot++)
            if (is_occupied(game.table[slot]))
                out[count++] = card_target(table_slot_picture(slot), table_slot_tap(slot));
        for (int slot = 0; slot < HAND_SLOTS && count < MAX_CURSOR_TARGETS; slot++)
            if (is_occupied(game.hands[0][slot]))
                out[count++] = card_target(hand_slot_picture(slot), hand_slot_tap(slot));
    }
    return count;
}

static int nearest_target(const CursorTarget targets[], int count)
{
    int best = -1;
    long best_distance = 0;
    for (int i = 0; i < count; i++) {
        const long dx = targets[i].tap_x - cursor_x, dy = targets[i].tap_y - cursor_y;
        const long distance = dx * dx + dy * dy;
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

bool settle_cursor(CursorTarget *target)
{
    CursorTarget targets[MAX_CURSOR_TARGETS];
    const int count = cursor_targets(targets);
    const int at = nearest_target(targets, count);
    if (at < 0)
        return false;
    cursor_x = targets[at].tap_x;
    cursor_y = targets[at].tap_y;
    if (target)
        *target = targets[at];
    return true;
}

// True when the two ranges [a, a + a_len) and [b, b + b_len) share a pixel.
static bool bands_meet(int a, int a_len, int b, int b_len)
{
    return a < b + b_len && b < a + a_len;
}

void move_cursor(int dx, int dy)
{
    // The first key only shows the cursor where it rests, so that the player sees what they steer.
    CursorTarget from;
    if (!settle_cursor(&from))
        return;
    if (!cursor_shown || (!dx && !dy)) {
        cursor_shown = 1;
        return;
    }
    CursorTarget targets[MAX_CURSOR_TARGETS];
    const int count = cursor_targets(targets);
    // A diagonal takes the nearest target lying both ways. A straight move first looks only at what
    // shares a row or column with the cursor's frame, nearest first; then at anything in that
    // direction, weighing the sideways offset double.
    int best = -1;
    long best_cost = 0;
    for (int pass = 0; pass < 2 && best < 0; pass++) {
        for (int i = 0; i < count; i++) {
            const long ox = targets[i].tap_x - from.tap_x, oy = targets[i].tap_y - from.tap_y;
            if ((dx && ox * dx <= 0) || (dy && oy * dy <= 0))
                continue;
            const long along = ox * dx + oy * dy;
            const long across = labs(ox * dy - oy * dx);
            long cost;
            if (dx && dy) {
                cost = along;
            } else if (pass == 0) {
                const SlotRect &a = from.shown, &b = targets[i].shown;
                const bool in_line = dx ? bands_meet(a.y, a.h, b.y, b.h) : bands_meet(a.x, a.w, b.x, b.w);
                if (!in_line)
                    continue;
                cost = along * 1000 + across;
            } else {
                cost = along + 2 * across;
            }
            if (best < 0 || cost < best_cost) {
                best = i;
                best_cost = cost;
            }
        }
    }
    if (best >= 0) {
        cursor_x = targets[best].tap_x;
        cursor_y = targets[best].tap_y;
        play_sound(SOUND_CURSOR);
    }
}

void draw_cursor(SDL_Surface *surface)
{
    CursorTarget target;
    if (!cursor_shown || !surface || !settle_cursor(&target))
        return;
    // Magenta stands out on the black menu, the green table, the seats and the white card faces.
    const Uint32 colour = SDL_MapRGB(surface->format, 255, 0, 255);
    draw_frame(surface, target.shown.x - 1, target.shown.y - 1, target.shown.w + 2, target.shown.h + 2, 1, colour);
}

void reset_cursor(void)
{
    cursor_shown = 0;
    cursor_x = START_X;
    cursor_y = START_Y;
}
