// The Récords screen: one row per count, one column per level and player count, as many levels to a
// page as fit.
#include "app/screen/records_screen.h"

#include "app/screen/images.h"
#include "app/screen/texts.h"
#include "app/state/app_state.h"

#include <cstdio>

// Lays the records out as a flat list of placed texts, then paints that list, so the layout is
// worked out without a surface. A draw takes the level names in the current language, lists the
// texts of page records_page and adds the back button's picture last. A tap changes only
// screen_mode or records_page, which the next draw picks up. Drawing and tapping share one page
// count, so the page switch answers just when it is drawn.
const SlotRect records_back_tap = {127, 222, 66, 11};
const SlotRect records_page_tap = {256, 220, 60, 15};
int records_page = 0;

enum {
    LABEL_X = 4,
    FIRST_COLUMN_X = 116,  // the first level's two players
    COLUMN_STEP = 34,
    TITLE_Y = 4,
    LEVEL_Y = 20,
    PLAYERS_Y = 32,
    FIRST_ROW_Y = 48,
    ROW_STEP = 13,
    MAX_SHOWN = 99999,  // larger counts show as this: five digits fit a column
    PAGE_X = 262,
    PAGE_Y = 224,
    // Whole levels that fit right of the labels: on a screen 320 wide with three player counts,
    // (320 - 116) / 34 = 6 columns, / 3 = 2 levels. heading_centres is written by hand for two, so
    // a third needs its own centre.
    LEVELS_PER_PAGE = (SCREEN_WIDTH - FIRST_COLUMN_X) / COLUMN_STEP / RECORD_PLAYER_COUNTS,
};

// Copies the text, cut to the buffer, so callers may pass a local array that is reused before the
// line is drawn.
static TextLine text_line(const char *text, int x, int y)
{
    TextLine out;
    snprintf(out.text, sizeof out.text, "%s", text);
    out.x = x;
    out.y = y;
    return out;
}

RecordLevels table_record_levels(void)
{
    RecordLevels levels{levels_in_use(records), {}};
    // A level's number in the records is also its index among the option's values, so the two
    // orders must stay in step.
    for (int level = 0; level < levels.count; level++)
        levels.names[level] = match_options[OPTION_LEVEL].values[level].names[current_language];
    return levels;
}

int records_page_count(int levels)
{
    // Rounds up: with two levels to a page, 3 levels give (3 + 1) / 2 = 2 pages, and none give 0.
    return (levels + LEVELS_PER_PAGE - 1) / LEVELS_PER_PAGE;
}

int records_screen_lines(TextLine out[MAX_RECORD_TEXTS], const RecordLevels &levels, int page)
{
    // Same order as counts below and as long as the row loop's 9: a new count changes all three. A
    // full page of two levels takes 1 + 2 + 6 + 63 + 1 = 73 texts, within MAX_RECORD_TEXTS.
    static const TextId labels[] = {
        TEXT_RECORDS_PLAYED,    TEXT_RECORDS_WON,         TEXT_RECORDS_LOST,
        TEXT_RECORDS_ABANDONED, TEXT_RECORDS_POINTS_MADE, TEXT_RECORDS_POINTS_CONCEDED,
        TEXT_RECORDS_SWEEPS,    TEXT_RECORDS_BEST_RUN,    TEXT_RECORDS_CURRENT_RUN,
    };
    // The centres of a page's level headings over their three columns.
    static const int heading_centres[LEVELS_PER_PAGE] = {FIRST_COLUMN_X + COLUMN_STEP + 9,
                                                         FIRST_COLUMN_X + 4 * COLUMN_STEP + 10};
    const int first = page * LEVELS_PER_PAGE;
    // The last page may be part full: of 3 levels, page 1 starts at level 2 and shows 1.
    const int shown = levels.count - first < LEVELS_PER_PAGE ? levels.count - first : LEVELS_PER_PAGE;
    int count = 0;
    // The title and the levels over their three columns are centred; the rest keep their left edges.
    const char *title = text(TEXT_RECORDS_TITLE);
    out[count++] = text_line(title, anchored_x(title, ANCHOR_CENTRE, 156), TITLE_Y);
    for (int column = 0; column < shown; column++) {
        const char *name = levels.names[first + column];
        out[count++] = text_line(name, anchored_x(name, ANCHOR_CENTRE, heading_centres[column]), LEVEL_Y);
    }
    for (int column = 0; column < shown; column++)
        for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
            char heading[12];
            // The translated text is itself the format, so it needs its one %i in each language; p
            // = 0 gives "2 pl.".
            snprintf(heading, sizeof heading, text(TEXT_RECORDS_PLAYERS), p + 2);
            out[count++] = text_line(heading, FIRST_COLUMN_X + (column * 3 + p) * COLUMN_STEP, PLAYERS_Y);
        }
    for (int row = 0; row < 9; row++) {
        const int y = FIRST_ROW_Y + row * ROW_STEP;
        out[count++] = text_line(text(labels[row]), LABEL_X, y);
        for (int column = 0; column < shown; column++)
            for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
                const RecordLine &line = records.lines[first + column][p];
                const int32_t counts[] = {line.played,    line.won,         line.lost,
                                          line.abandoned, line.points_made, line.points_conceded,
                                          line.sweeps,    line.best_run,    line.current_run};
                const int32_t value = counts[row] > MAX_SHOWN ? MAX_SHOWN : counts[row];
                char number[12];
                snprintf(number, sizeof number, "%i", static_cast<int>(value));
                out[count++] = text_line(number, FIRST_COLUMN_X + (column * 3 + p) * COLUMN_STEP, y);
            }
    }
    const int pages = records_page_count(levels.count);
    if (pages > 1) {
        // A page count is a handful: a byte holds it, and the line fits a TextLine.
        char switch_text[12];
        snprintf(switch_text, sizeof switch_text, "%u/%u >", static_cast<unsigned char>(page + 1),
                 static_cast<unsigned char>(pages));
        out[count++] = text_line(switch_text, PAGE_X, PAGE_Y);
    }
    return count;
}

void draw_records_screen(SDL_Surface *surface)
{
    TextLine lines[MAX_RECORD_TEXTS];
    const int count = records_screen_lines(lines, table_record_levels(), records_page);
    for (int i = 0; i < count; i++)
        draw_text_shadowed(surface, lines[i].text, lines[i].x, lines[i].y, 255, 255, 255);
    blit_picture(surface, images.menu_back_button, records_back_tap.x, records_back_tap.y);
}

void handle_records_tap(void)
{
    if (in_rect(records_back_tap, pointer_x, pointer_y))
        screen_mode = MENU_SCREEN;
    // Testing for more than one page also keeps the remainder below from dividing by zero when no
    // level is in use.
    const int pages = records_page_count(levels_in_use(records));
    if (pages > 1 && in_rect(records_page_tap, pointer_x, pointer_y))
        records_page = (records_page + 1) % pages;
}
