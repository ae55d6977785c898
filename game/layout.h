// Where the table's slots and the human's hand sit on the 320 x 240 screen, shared by the taps and the
// drawing so that what is seen is what can be tapped.
#pragma once

// Every card picture (faces, back, shade) has this one footprint.
enum {
    CARD_WIDTH = 32,
    CARD_HEIGHT = 50,
};

// The human's hand: three cards in a row at the bottom of the screen.
enum {
    HAND_X = 123,
    HAND_Y = 190,
    HAND_STEP = 34,
};

struct SlotRect {
    int x, y, w, h;  // covers x .. x + w - 1 and y .. y + h - 1
};

// Two rows of six while every card lies in slots 0 to 11; three rows of seven, overlapping
// downwards, once a card lies in slot 12 or above.
bool table_in_three_rows(void);
// Where the card of a table slot is drawn.
SlotRect table_slot_picture(int slot);
// The rectangle of a table slot that answers a tap first; no two overlap, and none reaches the hand.
SlotRect table_slot_tap(int slot);
// Where the card of the human's hand slot 0 to 2 is drawn.
SlotRect hand_slot_picture(int slot);
// The rectangle of the human's hand slot 0 to 2 that answers a tap first.
SlotRect hand_slot_tap(int slot);
// The occupied table slot a tap at (x, y) reaches, or -1: the one whose tap rectangle holds the point,
// else the card drawn on top there.
int table_slot_at(int x, int y);
// The occupied hand slot of the human a tap at (x, y) reaches, or -1, by the same rule.
int hand_slot_at(int x, int y);
inline bool in_rect(const SlotRect &r, int x, int y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}
