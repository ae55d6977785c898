// The game screen's pieces: the table, the hands, the panel of counts and the totals.
#pragma once

#include "app/screen/draw.h"

// The pieces of the game screen, in the order redraw_screen draws them.
void draw_table_area(void);
void draw_hands(void);
void draw_score_details(void);
void draw_totals(void);
enum { MAX_PANEL_LINES = 15 };  // three sides of five counts
// The lines of the detail panel for the current match and counts; returns how many.
int detail_panel_lines(TextLine out[MAX_PANEL_LINES]);
// The lines of the point totals; returns how many.
int total_lines(TextLine out[MAX_PANEL_LINES]);
