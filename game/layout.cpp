// Table and hand geometry for both layouts of the table, and which card a tap reaches.
#include "game/layout.h"

#include "game/state.h"

enum {
    // Two rows of six: the cards drawn 33 pixels apart, the rows 51 apart; each slot first answers
    // taps on a rectangle two pixels left of its card.
    NARROW_X = 62,
    NARROW_Y = 70,
    NARROW_COLS = 6,
    NARROW_STEP_X = 33,
    NARROW_STEP_Y = 51,
    NARROW_TAP_SHIFT = 2,
    // Three rows of seven: columns 31 pixels apart, rows 37 apart, the last row ending at y 184,
    // above the human's seat.
    WIDE_X = 52,
    WIDE_Y = 61,
    WIDE_COLS = 7,
    WIDE_ROWS = 3,
    WIDE_STEP_X = 31,
    WIDE_STEP_Y = 37,
    // The hand's cards first answer taps on rectangles 33 pixels apart, one less than they are drawn.
    HAND_TAP_STEP = 33,
};

bool table_in_three_rows(void)
{
    for (int slot = 12; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]))
            return true;
    return false;
}

static SlotRect picture_in(bool wide, int slot)
{
    if (wide)
        return {WIDE_X + WIDE_STEP_X * (slot % WIDE_COLS), WIDE_Y + WIDE_STEP_Y * (slot / WIDE_COLS), CARD_WIDTH,
                CARD_HEIGHT};
    return {NARROW_X + NARROW_STEP_X * (slot % NARROW_COLS), NARROW_Y + NARROW_STEP_Y * (slot / NARROW_COLS),
            CARD_WIDTH, CARD_HEIGHT};
}

static SlotRect tap_in(bool wide, int slot)
{
    SlotRect r = picture_in(wide, slot);
    if (!wide) {
        r.x -= NARROW_TAP_SHIFT;
        return r;
    }
    // What the next column and row leave visible when they are full.
    if (slot % WIDE_COLS != WIDE_COLS - 1)
        r.w = WIDE_STEP_X;
    if (slot / WIDE_COLS != WIDE_ROWS - 1)
        r.h = WIDE_STEP_Y;
    return r;
}

SlotRect table_slot_picture(int slot)
{
    return picture_in(table_in_three_rows(), slot);
}

SlotRect table_slot_tap(int slot)
{
    return tap_in(table_in_three_rows(), slot);
}

SlotRect hand_slot_picture(int slot)
{
    return {HAND_X + HAND_STEP * slot, HAND_Y, CARD_WIDTH, CARD_HEIGHT};
}

SlotRect hand_slot_tap(int slot)
{
    return {HAND_X + HAND_TAP_STEP * slot, HAND_Y, CARD_WIDTH, CARD_HEIGHT};
}

int table_slot_at(int x, int y)
{
    const bool wide = table_in_three_rows();
    // A slot's tap rectangle wins over the edge of a neighbour's card drawn into it, so that a point
    // answers as it always has; the rest of a card's picture reaches it where no later card lies on top.
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]) && in_rect(tap_in(wide, slot), x, y))
            return slot;
    for (int slot = TABLE_SLOTS - 1; slot >= 0; slot--)
        if (is_occupied(game.table[slot]) && in_rect(picture_in(wide, slot), x, y))
            return slot;
    return -1;
}

int hand_slot_at(int x, int y)
{
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (is_occupied(game.hands[0][slot]) && in_rect(hand_slot_tap(slot), x, y))
            return slot;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (is_occupied(game.hands[0][slot]) && in_rect(hand_slot_picture(slot), x, y))
            return slot;
    return -1;
}
