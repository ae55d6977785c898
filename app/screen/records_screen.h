// The Récords screen: the records of every level and player count as a table of text, and its
// "Volver" button back to the menu; when the levels do not all fit, a page switch beside it.
#pragma once

#include "app/screen/draw.h"
#include "app/store/records.h"

extern const SlotRect records_back_tap;  // the "Volver" button
extern const SlotRect records_page_tap;  // the page switch, there only with more than one page
extern int records_page;                 // the page shown, from 0

// The levels shown and their headings.
struct RecordLevels {
    int count;
    const char *names[MAX_RECORD_LEVELS];
};
// The table's levels, headed by their names in the language spoken.
RecordLevels table_record_levels(void);
// The pages that levels take: as many levels on a page as their columns fit across the screen.
int records_page_count(int levels);

enum { MAX_RECORD_TEXTS = 80 };
// The texts of page of the screen for the records as they stand and these levels; returns how many.
int records_screen_lines(TextLine out[MAX_RECORD_TEXTS], const RecordLevels &levels, int page);
// Draws the screen onto surface, which has just been cleared to black.
void draw_records_screen(SDL_Surface *surface);
// A tap at (pointer_x, pointer_y): "Volver" returns to the menu, the page switch shows the next page.
void handle_records_tap(void);
