// The game screen: the table, the seats with their hands, the panel of counts and the point totals.
#include "app/draw.h"

#include "app/app_state.h"
#include "app/images.h"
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

static const Seat bottom_seat = {{50, 185, 270, 55}, 123, 190, 34, 0};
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

SlotRect human_card_picture(int slot)
{
    return {bottom_seat.first_x + bottom_seat.step_x * slot, bottom_seat.first_y, CARD_WIDTH, CARD_HEIGHT};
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

static void draw_line(const char *format, int value, int x, int y)
{
    char text[32];
    snprintf(text, sizeof text, format, value);
    draw_text_shadowed(screen, text, x, y, 255, 255, 255);
}

// The hand's counts of one side, five lines eight pixels apart.
static void draw_detail_block(const ScoreSheet &sheet, int x, int y)
{
    draw_line("Cartas: %i", sheet.cards, x, y);
    draw_line("Oros: %i", sheet.coins, x, y + 8);
    draw_line("Sietes: %i", sheet.sevens, x, y + 16);
    draw_line("Velos: %i", sheet.seven_of_coins, x, y + 24);
    draw_line("Escobas: %i", sheet.sweeps, x, y + 32);
}

static ScoreSheet team_sheet(int a, int b)
{
    const ScoreSheet &s = game.sheets[a];
    const ScoreSheet &t = game.sheets[b];
    return {s.cards + t.cards, s.coins + t.coins, s.sevens + t.sevens,
            s.seven_of_coins + t.seven_of_coins, s.sweeps + t.sweeps, s.points + t.points};
}

void draw_score_details(void)
{
    const int players = settings.player_count;
    draw_detail_block(players == 4 ? team_sheet(0, 2) : game.sheets[0], 245, 208);
    if (players == 3)
        draw_detail_block(game.sheets[1], 295, 1);
    if (players == 4)
        draw_detail_block(team_sheet(1, 3), 295, 1);
    if (players == 2)
        draw_detail_block(game.sheets[1], 5, 1);
    if (players == 3)
        draw_detail_block(game.sheets[2], 5, 1);
}

void draw_totals(void)
{
    const int players = settings.player_count;
    const char *format = "Total: %i";
    draw_line(format, players == 4 ? team_sheet(0, 2).points : game.sheets[0].points, 245, 225);
    if (players == 3)
        draw_line(format, game.sheets[1].points, 275, 2);
    if (players == 4)
        draw_line(format, team_sheet(1, 3).points, 275, 2);
    if (players == 2)
        draw_line(format, game.sheets[1].points, 51, 35);
    if (players == 3)
        draw_line(format, game.sheets[2].points, 51, 35);
}
