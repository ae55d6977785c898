// The game screen: the table, the seats with their hands, the panel of counts and the point totals.
#include "app/screen/game_screen.h"

#include "app/screen/draw.h"

#include "app/screen/images.h"
#include "app/state/app_state.h"
#include "game/layout.h"
#include "game/state.h"

#include <cstdio>

static Uint32 rgb(int r, int g, int b)
{
    return SDL_MapRGB(screen->format, (Uint8)r, (Uint8)g, (Uint8)b);
}

static void blit_at(SDL_Surface *picture, int x, int y)
{
    blit_picture(screen, picture, x, y);
}

// The face of an occupied card, or NULL for a card outside the deck's 40.
static SDL_Surface *face_of(const Card &card)
{
    if (card.suit < 0 || card.suit > 3 || card.rank < 0 || card.rank > 9)
        return NULL;
    return images.card_faces[card.suit * 10 + card.rank];
}

// A face-up card, shaded when the human has selected it (or any rule has marked it).
static void draw_face_up(const Card &card, int x, int y)
{
    SDL_Surface *picture = face_of(card);
    if (!picture)
        return;
    blit_at(picture, x, y);
    if (card.marked || card.extra_mark)
        blit_at(images.card_shade, x, y);
}

void draw_table_area(void)
{
    fill_table_panel(SDL_Rect{50, 60, 220, 120}, rgb(0, 128, 0));
    // Every occupied slot, in slot order, so that later slots overlap earlier ones in three rows.
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        const Card &card = game.table[slot];
        if (!is_occupied(card))
            continue;
        SlotRect at = table_slot_picture(slot);
        draw_face_up(card, at.x, at.y);
    }
}

struct Seat {
    SDL_Rect panel;
    int first_x, first_y;
    int step_x, step_y;
};

static const Seat bottom_seat = {{50, 185, 270, 55}, HAND_X, HAND_Y, HAND_STEP, 0};
static const Seat top_seat = {{0, 0, 270, 55}, 123, 1, 34, 0};
static const Seat right_seat = {{275, 0, 45, 180}, 287, 20, 0, 52};
static const Seat left_seat = {{0, 60, 45, 180}, 1, 65, 0, 52};

static void draw_seat(int player, const Seat &seat)
{
    Uint32 colour = player == game.current_player ? rgb(128, 32, 32) : rgb(32, 64, 32);
    fill_seat_panel(seat.panel, colour);
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        // Empty slots keep their place: the cards do not close up.
        const Card &card = game.hands[player][slot];
        int x = seat.first_x + seat.step_x * slot;
        int y = seat.first_y + seat.step_y * slot;
        if (!is_occupied(card))
            continue;
        if (player == 0)
            draw_face_up(card, x, y);
        else if (card.marked)
            blit_at(face_of(card), x, y);  // the card a computer player is showing as its move
        else
            blit_at(images.card_back, x, y);
    }
}

void draw_hands(void)
{
    const int players = settings.player_count;
    draw_seat(0, bottom_seat);
    if (players == 2)
        draw_seat(1, top_seat);
    if (players >= 3) {
        draw_seat(1, right_seat);
        draw_seat(2, top_seat);
    }
    if (players == 4)
        draw_seat(3, left_seat);
}

static TextLine line(const char *format, int value, int x, int y)
{
    TextLine out;
    snprintf(out.text, sizeof out.text, format, value);
    out.x = x;
    out.y = y;
    return out;
}

// The hand's counts of one side, five lines eight pixels apart from (x, y).
static int detail_block(TextLine out[], const ScoreSheet &sheet, int x, int y)
{
    out[0] = line("Cartas: %i", sheet.cards, x, y);
    out[1] = line("Oros: %i", sheet.coins, x, y + 8);
    out[2] = line("Sietes: %i", sheet.sevens, x, y + 16);
    out[3] = line("Velos: %i", sheet.seven_of_coins, x, y + 24);
    out[4] = line("Escobas: %i", sheet.sweeps, x, y + 32);
    return 5;
}

static ScoreSheet team_sheet(int a, int b)
{
    const ScoreSheet &s = game.sheets[a];
    const ScoreSheet &t = game.sheets[b];
    return {s.cards + t.cards,   s.coins + t.coins,  s.sevens + t.sevens, s.seven_of_coins + t.seven_of_coins,
            s.sweeps + t.sweeps, s.points + t.points};
}

int detail_panel_lines(TextLine out[MAX_PANEL_LINES])
{
    // Each block stands beside its side's total and clear of every card: the human's above its total,
    // the right-hand side's below its total and left of its column, the top side's at the top left.
    const int players = settings.player_count;
    int count = detail_block(out, players == 4 ? team_sheet(0, 2) : game.sheets[0], 245, 185);
    if (players == 3)
        count += detail_block(out + count, game.sheets[1], 225, 10);
    if (players == 4)
        count += detail_block(out + count, team_sheet(1, 3), 225, 10);
    if (players == 2)
        count += detail_block(out + count, game.sheets[1], 2, 1);
    if (players == 3)
        count += detail_block(out + count, game.sheets[2], 2, 1);
    return count;
}

int total_lines(TextLine out[MAX_PANEL_LINES])
{
    const int players = settings.player_count;
    const char *format = "Total: %i";
    int count = 0;
    out[count++] = line(format, players == 4 ? team_sheet(0, 2).points : game.sheets[0].points, 245, 225);
    if (players == 3)
        out[count++] = line(format, game.sheets[1].points, 275, 2);
    if (players == 4)
        out[count++] = line(format, team_sheet(1, 3).points, 275, 2);
    if (players == 2)
        out[count++] = line(format, game.sheets[1].points, 51, 35);
    if (players == 3)
        out[count++] = line(format, game.sheets[2].points, 51, 35);
    return count;
}

static void draw_lines(const TextLine lines[], int count)
{
    for (int i = 0; i < count; i++)
        draw_text_shadowed(screen, lines[i].text, lines[i].x, lines[i].y, 255, 255, 255);
}

void draw_score_details(void)
{
    TextLine lines[MAX_PANEL_LINES];
    draw_lines(lines, detail_panel_lines(lines));
}

void draw_totals(void)
{
    TextLine lines[MAX_PANEL_LINES];
    draw_lines(lines, total_lines(lines));
}
