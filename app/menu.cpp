// The menu screen: drawing the settings and buttons, and stepping the settings or starting a match.
#include "app/menu.h"

#include "app/app_state.h"
#include "app/draw.h"
#include "app/images.h"
#include "game/rules.h"
#include "game/state.h"

// Draws the menu from the match settings and turns a tap's position into a changed setting, a
// started match or a request to quit. Drawing and tapping each keep their own coordinates, so a
// row or button that moves must be changed in both.
int target_index = 2;

void draw_menu(SDL_Surface *surface)
{
    if (images.menu_title)
        blit_picture(surface, images.menu_title, 160 - images.menu_title->w / 2, 25);
    blit_picture(surface, images.menu_players_label, 100, 75);
    // A count outside 2 to 4 leaves the value blank instead of indexing outside the pictures; 3
    // players takes picture 1.
    if (settings.player_count >= 2 && settings.player_count <= 4)
        blit_picture(surface, images.menu_players_value[settings.player_count - 2], 200, 75);
    blit_picture(surface, images.menu_points_label, 100, 100);
    if (target_index >= 0 && target_index <= 2)
        blit_picture(surface, images.menu_points_value[target_index], 200, 100);
    blit_picture(surface, images.menu_rules_label, 100, 125);
    if (settings.rule_set >= 0 && settings.rule_set <= 1)
        blit_picture(surface, images.menu_rules_value[settings.rule_set], 200, 125);
    blit_picture(surface, images.menu_quit_button, 25, 175);
    blit_picture(surface, images.menu_play_button, 225, 175);
    draw_text_shadowed(surface, "Tolvanda, por Quenvar.", 150, 220, 255, 255, 255);
}

static bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

void handle_menu_tap(void)
{
    const int x = pointer_x, y = pointer_y;
    // Five independent tests on the same point; the rectangles do not overlap, so at most one acts.
    if (within(x, 25, 90) && within(y, 175, 185))
        quit_requested = 1;
    if (within(x, 225, 300) && within(y, 175, 185)) {
        screen_mode = GAME_SCREEN;
        start_match();
    }
    // The three setting rows test y alone, so a tap at any x on that height steps them.
    if (within(y, 75, 95)) {
        settings.player_count++;
        if (settings.player_count > 4)
            settings.player_count = 2;
    }
    if (within(y, 100, 120)) {
        target_index++;
        settings.target_points += 10;
        // From 31 the tap gives 41, which wraps to 11, while the index goes from 2 to 3 and wraps
        // to 0.
        if (settings.target_points > 31)
            settings.target_points = 11;
        if (target_index > 2)
            target_index = 0;
    }
    if (within(y, 125, 145)) {
        settings.rule_set++;
        if (settings.rule_set > 1)
            settings.rule_set = 0;
    }
}

void reset_menu_state(void)
{
    // Picture 2 shows 31, so settings.target_points must be 31 again too.
    target_index = 2;
}
