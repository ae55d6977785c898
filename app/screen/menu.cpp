// The menu screen: drawing the settings and buttons, and stepping the settings or starting a match.
#include "app/screen/menu.h"

#include "app/device/sound.h"
#include "app/engine_binding.h"
#include "app/screen/displays.h"
#include "app/screen/draw.h"
#include "app/screen/images.h"
#include "app/state/app_state.h"
#include "app/store/saved_game.h"
#include "app/store/settings_file.h"
#include "game/rules.h"
#include "game/state.h"

int target_index = 2;

void draw_menu(SDL_Surface *surface)
{
    if (images.menu_title)
        blit_picture(surface, images.menu_title, 160 - images.menu_title->w / 2, 25);
    blit_picture(surface, images.menu_players_label, 100, 75);
    if (settings.player_count >= 2 && settings.player_count <= 4)
        blit_picture(surface, images.menu_players_value[settings.player_count - 2], 200, 75);
    blit_picture(surface, images.menu_points_label, 100, 100);
    if (target_index >= 0 && target_index <= 2)
        blit_picture(surface, images.menu_points_value[target_index], 200, 100);
    blit_picture(surface, images.menu_rules_label, 100, 125);
    if (settings.rule_set >= RULES_SIMPLE && settings.rule_set <= RULES_COMPLETE)
        blit_picture(surface, images.menu_rules_value[settings.rule_set], 200, 125);
    blit_picture(surface, images.menu_level_label, 100, 150);
    if (settings.level >= LEVEL_NORMAL && settings.level <= LEVEL_EXPERT)
        blit_picture(surface, images.menu_level_value[settings.level], 200, 150);
    blit_picture(surface, images.menu_quit_button, 25, 175);
    if (saved_match_ready)
        blit_picture(surface, images.menu_resume_button, 125, 175);
    blit_picture(surface, images.menu_records_button, 25, 195);
    blit_picture(surface, images.menu_play_button, 225, 175);
    blit_picture(surface, images.menu_sound_switch[sound_on ? 1 : 0], 225, 195);
    draw_text_shadowed(surface, "Tolvanda, por Quenvar.", 150, 220, 255, 255, 255);
}

static void quit_game(void)
{
    quit_requested = 1;
}

static void start_game(void)
{
    // A new match replaces the saved one, which is abandoned.
    if (saved_match_ready)
        abandon_saved_match();
    screen_mode = GAME_SCREEN;
    seat_level_players();
    show_display(start_match());
}

static void resume_game(void)
{
    resume_saved_match();
}

static void show_records(void)
{
    screen_mode = RECORDS_SCREEN;
}

static void next_player_count(void)
{
    settings.player_count++;
    if (settings.player_count > 4)
        settings.player_count = 2;
}

static void next_target(void)
{
    target_index++;
    settings.target_points += 10;
    if (settings.target_points > 31)
        settings.target_points = 11;
    if (target_index > 2)
        target_index = 0;
}

static void next_rule_set(void)
{
    settings.rule_set++;
    if (settings.rule_set > RULES_COMPLETE)
        settings.rule_set = RULES_SIMPLE;
}

static void next_level(void)
{
    settings.level++;
    if (settings.level > LEVEL_EXPERT)
        settings.level = LEVEL_NORMAL;
}

// A settings row at y answers across the whole width, 21 pixels high; its pictures are the label at
// x 100 and the value at x 200.
static constexpr MenuItem menu_row(int y, void (*act)(void))
{
    return {{0, y, SCREEN_WIDTH, 21}, {97, y - 2, 192, 24}, act, nullptr};
}

const MenuItem menu_items[] = {
    {{25, 175, 66, 11}, {23, 173, 70, 15}, quit_game, nullptr},
    {{225, 175, 76, 11}, {223, 173, 80, 15}, start_game, nullptr},
    {{125, 175, 66, 11}, {123, 173, 70, 15}, resume_game, &saved_match_ready},
    {{25, 195, 66, 11}, {23, 193, 70, 15}, show_records, nullptr},
    {{225, 195, 76, 11}, {223, 193, 80, 15}, toggle_sound, nullptr},
    menu_row(75, next_player_count),
    menu_row(100, next_target),
    menu_row(125, next_rule_set),
    menu_row(150, next_level),
};
const int menu_item_count = sizeof menu_items / sizeof menu_items[0];

bool menu_item_shown(const MenuItem &item)
{
    return item.shown_while == nullptr || *item.shown_while == 1;
}

void handle_menu_tap(void)
{
    // Independent tests on the same point; the rectangles do not overlap, so at most one acts.
    for (int i = 0; i < menu_item_count; i++)
        if (menu_item_shown(menu_items[i]) && in_rect(menu_items[i].tap, pointer_x, pointer_y))
            menu_items[i].act();
    remember_settings();
}

void reset_menu_state(void)
{
    target_index = 2;
}
