// Table and hand geometry for both layouts of the table.
#include "game/layout.h"

#include "game/state.h"

enum {
    CARD_W = 32,
    CARD_H = 50,
    // Three rows of seven: columns 31 pixels apart, rows 37 apart, the last row ending at y 184,
    // above the human's seat.
    WIDE_X = 52,
    WIDE_Y = 61,
    WIDE_COLS = 7,
    WIDE_ROWS = 3,
    WIDE_STEP_X = 31,
    WIDE_STEP_Y = 37,
};

bool table_in_three_rows(void)
{
    for (int slot = 12; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]))
            return true;
    return false;
}

static SlotRect wide_picture(int slot)
{
    return {WIDE_X + WIDE_STEP_X * (slot % WIDE_COLS), WIDE_Y + WIDE_STEP_Y * (slot / WIDE_COLS), CARD_W, CARD_H};
}

SlotRect table_slot_picture(int slot)
{
    if (table_in_three_rows())
        return wide_picture(slot);
    return {62 + 33 * (slot % 6), 70 + 51 * (slot / 6), CARD_W, CARD_H};
}

SlotRect table_slot_tap(int slot)
{
    if (table_in_three_rows()) {
        // A card is tapped on the part the next column and row leave visible.
        SlotRect r = wide_picture(slot);
        if (slot % WIDE_COLS != WIDE_COLS - 1)
            r.w = WIDE_STEP_X;
        if (slot / WIDE_COLS != WIDE_ROWS - 1)
            r.h = WIDE_STEP_Y;
        return r;
    }
    return {60 + 33 * (slot % 6), 70 + 51 * (slot / 6), CARD_W, CARD_H};
}

SlotRect hand_slot_tap(int slot)
{
    return {123 + 33 * slot, 190, CARD_W, CARD_H};
}
