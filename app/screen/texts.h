// Every text the game shows, by name and language, the language the program speaks, and the place of a
// line worked out from its drawn width and its anchor.
#pragma once

#include "game/options.h"

// One entry per text of the table in app/screen/texts.cpp, in its order.
enum TextId {
    // What the rules stop to show, and the winner's line.
    TEXT_OPENING_SWEEP,
    TEXT_LAST_CARDS,
    TEXT_NEW_HAND,
    TEXT_YOU_WON,
    TEXT_PLAYER_WON,  // %i: the winner's number, from 1
    // The game screen's panel of counts and the point totals; %i: the count.
    TEXT_COUNT_CARDS,
    TEXT_COUNT_COINS,
    TEXT_COUNT_SEVENS,
    TEXT_COUNT_SEVEN_OF_COINS,
    TEXT_COUNT_SWEEPS,
    TEXT_TOTAL,
    // The records screen: its title, a column's players (%i) and the rows.
    TEXT_RECORDS_TITLE,
    TEXT_RECORDS_PLAYERS,
    TEXT_RECORDS_PLAYED,
    TEXT_RECORDS_WON,
    TEXT_RECORDS_LOST,
    TEXT_RECORDS_ABANDONED,
    TEXT_RECORDS_POINTS_MADE,
    TEXT_RECORDS_POINTS_CONCEDED,
    TEXT_RECORDS_SWEEPS,
    TEXT_RECORDS_BEST_RUN,
    TEXT_RECORDS_CURRENT_RUN,
    // The menu's footer line, which switches the language.
    TEXT_FOOTER,
    // The menu's buttons, drawn as pictures that tools/art/menu.py makes from these lines.
    TEXT_BUTTON_QUIT,
    TEXT_BUTTON_RECORDS,
    TEXT_BUTTON_BACK,
    TEXT_BUTTON_RESUME,
    TEXT_BUTTON_PLAY,
    TEXT_BUTTON_SOUND_ON,
    TEXT_BUTTON_SOUND_OFF,
    // The achievements' titles (20 bytes at most) and descriptions (100 at most), as the service stores them.
    TEXT_ACH_WIN_ONE_TITLE,
    TEXT_ACH_WIN_ONE,
    TEXT_ACH_WIN_TWO_TITLE,
    TEXT_ACH_WIN_TWO,
    TEXT_ACH_WIN_TEAM_TITLE,
    TEXT_ACH_WIN_TEAM,
    TEXT_ACH_CRUSHING_TITLE,
    TEXT_ACH_CRUSHING,
    TEXT_ACH_ALL_SEVENS_TITLE,
    TEXT_ACH_ALL_SEVENS,
    TEXT_ACH_ALL_COINS_TITLE,
    TEXT_ACH_ALL_COINS,
    TEXT_ACH_FIVE_SWEEPS_TITLE,
    TEXT_ACH_FIVE_SWEEPS,
    TEXT_ACH_OPENING_SWEEP_TITLE,
    TEXT_ACH_OPENING_SWEEP,
    TEXT_ACH_SWEEP_LEFT_TO_NEXT_TITLE,
    TEXT_ACH_SWEEP_LEFT_TO_NEXT,
    TEXT_ACH_KING_AS_LAST_TITLE,
    TEXT_ACH_KING_AS_LAST,
    TEXT_ACH_CLEAN_ROUND_TITLE,
    TEXT_ACH_CLEAN_ROUND,
    TEXT_ACH_MASTER_TITLE,
    TEXT_ACH_MASTER,
    TEXT_ACH_GRAND_MASTER_TITLE,
    TEXT_ACH_GRAND_MASTER,
    TEXT_COUNT,
};

struct TextEntry {
    TextId id;                          // its own name, so that a row out of order shows
    const char *names[LANGUAGE_COUNT];  // Latin-1; a printf format where the text takes a number
};

extern const TextEntry texts[TEXT_COUNT];

// The language the program speaks: its texts, the menu's pictures and the popup's.
extern Language current_language;

// The text id in language.
const char *text_in(TextId id, Language language);
// The text id in the current language.
const char *text(TextId id);

// Which point of a line of text its place gives.
enum TextAnchor {
    ANCHOR_LEFT,
    ANCHOR_CENTRE,
    ANCHOR_RIGHT,
};

// The x of the line's left edge when its anchor point is at x, by the width the game's font draws it.
int anchored_x(const char *line, TextAnchor anchor, int x);
// The width of the line in the game's font; 0 without a font.
int text_width(const char *line);
// Loads the game font's glyphs for every text of the table in every language and for the digits the
// numbers in them take, at start-up: a glyph's first load costs the handheld more than a frame's drawing.
void prepare_text_glyphs(void);
