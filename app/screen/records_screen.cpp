// The Récords screen: one row per count, one column per level and player count.
#include "app/screen/records_screen.h"

#include "app/screen/images.h"
#include "app/screen/texts.h"
#include "app/state/app_state.h"
#include "app/store/records.h"
#include "game/options.h"

#include <cstdio>

const SlotRect records_back_tap = {127, 222, 66, 11};

enum {
    LABEL_X = 4,
    FIRST_COLUMN_X = 116,  // the Normal level's two players
    COLUMN_STEP = 34,
    TITLE_Y = 4,
    LEVEL_Y = 20,
    PLAYERS_Y = 32,
    FIRST_ROW_Y = 48,
    ROW_STEP = 13,
    MAX_SHOWN = 99999,  // larger counts show as this: five digits fit a column
};

static TextLine text_line(const char *text, int x, int y)
{
    TextLine out;
    snprintf(out.text, sizeof out.text, "%s", text);
    out.x = x;
    out.y = y;
    return out;
}

int records_screen_lines(TextLine out[MAX_RECORD_TEXTS])
{
    static const TextId labels[] = {
        TEXT_RECORDS_PLAYED,    TEXT_RECORDS_WON,         TEXT_RECORDS_LOST,
        TEXT_RECORDS_ABANDONED, TEXT_RECORDS_POINTS_MADE, TEXT_RECORDS_POINTS_CONCEDED,
        TEXT_RECORDS_SWEEPS,    TEXT_RECORDS_BEST_RUN,    TEXT_RECORDS_CURRENT_RUN,
    };
    // The title and the levels over their three columns are centred; the rest keep their left edges.
    const char *title = text(TEXT_RECORDS_TITLE);
    int count = 0;
    out[count++] = text_line(title, anchored_x(title, ANCHOR_CENTRE, 156), TITLE_Y);
    const int level_centres[RECORD_LEVELS] = {FIRST_COLUMN_X + COLUMN_STEP + 9, FIRST_COLUMN_X + 4 * COLUMN_STEP + 10};
    for (int level = 0; level < RECORD_LEVELS; level++) {
        const char *name = match_options[OPTION_LEVEL].values[level].names[current_language];
        out[count++] = text_line(name, anchored_x(name, ANCHOR_CENTRE, level_centres[level]), LEVEL_Y);
    }
    for (int level = 0; level < RECORD_LEVELS; level++)
        for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
            char heading[12];
            snprintf(heading, sizeof heading, text(TEXT_RECORDS_PLAYERS), p + 2);
            out[count++] = text_line(heading, FIRST_COLUMN_X + (level * 3 + p) * COLUMN_STEP, PLAYERS_Y);
        }
    for (int row = 0; row < 9; row++) {
        const int y = FIRST_ROW_Y + row * ROW_STEP;
        out[count++] = text_line(text(labels[row]), LABEL_X, y);
        for (int level = 0; level < RECORD_LEVELS; level++)
            for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
                const RecordLine &line = records.lines[level][p];
                const int32_t counts[] = {line.played,    line.won,         line.lost,
                                          line.abandoned, line.points_made, line.points_conceded,
                                          line.sweeps,    line.best_run,    line.current_run};
                const int32_t value = counts[row] > MAX_SHOWN ? MAX_SHOWN : counts[row];
                char number[12];
                snprintf(number, sizeof number, "%i", static_cast<int>(value));
                out[count++] = text_line(number, FIRST_COLUMN_X + (level * 3 + p) * COLUMN_STEP, y);
            }
    }
    return count;
}

void draw_records_screen(SDL_Surface *surface)
{
    TextLine lines[MAX_RECORD_TEXTS];
    const int count = records_screen_lines(lines);
    for (int i = 0; i < count; i++)
        draw_text_shadowed(surface, lines[i].text, lines[i].x, lines[i].y, 255, 255, 255);
    blit_picture(surface, images.menu_back_button, records_back_tap.x, records_back_tap.y);
}

void handle_records_tap(void)
{
    if (in_rect(records_back_tap, pointer_x, pointer_y))
        screen_mode = MENU_SCREEN;
}
