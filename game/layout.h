// Where the table's slots and the human's hand sit on the 320 x 240 screen, shared by the tap tests
// and the drawing so that what is seen is what can be tapped.
#pragma once

struct SlotRect {
    int x, y, w, h;  // covers x .. x + w - 1 and y .. y + h - 1
};

// Two rows of six while every card lies in slots 0 to 11; three rows of seven, overlapping
// downwards, once a card lies in slot 12 or above.
bool table_in_three_rows(void);
// Where the card of a table slot is drawn.
SlotRect table_slot_picture(int slot);
// The part of a table slot that answers a tap; no two overlap, and none reaches the hand.
SlotRect table_slot_tap(int slot);
// The tap rectangle of the human's hand slot 0 to 2.
SlotRect hand_slot_tap(int slot);
inline bool in_rect(const SlotRect &r, int x, int y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}
