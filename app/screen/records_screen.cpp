// The Récords screen: one row per count, one column per level and player count.
#include "app/screen/records_screen.h"

#include "app/screen/images.h"
#include "app/state/app_state.h"
#include "app/store/records.h"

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
    static const char *const labels[] = {
        "Partidas",         "Ganadas", "Perdidas",    "Abandonadas",  "Puntos a favor",
        "Puntos en contra", "Escobas", "Mejor racha", "Racha actual",
    };
    int count = 0;
    out[count++] = text_line("R\xe9"
                             "cords",
                             140, TITLE_Y);
    out[count++] = text_line("Normal", FIRST_COLUMN_X + COLUMN_STEP - 4, LEVEL_Y);
    out[count++] = text_line("Experto", FIRST_COLUMN_X + 4 * COLUMN_STEP - 6, LEVEL_Y);
    for (int level = 0; level < RECORD_LEVELS; level++)
        for (int p = 0; p < RECORD_PLAYER_COUNTS; p++) {
            char heading[8];
            snprintf(heading, sizeof heading, "%i jug.", p + 2);
            out[count++] = text_line(heading, FIRST_COLUMN_X + (level * 3 + p) * COLUMN_STEP, PLAYERS_Y);
        }
    for (int row = 0; row < 9; row++) {
        const int y = FIRST_ROW_Y + row * ROW_STEP;
        out[count++] = text_line(labels[row], LABEL_X, y);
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
