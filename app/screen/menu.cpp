// The menu screen: drawing the options' rows and the buttons, and what a tap on them asks for.
#include "app/screen/menu.h"

#include "app/device/sound.h"
#include "app/screen/draw.h"
#include "app/screen/images.h"
#include "app/screen/texts.h"
#include "app/state/app_state.h"
#include "app/store/saved_game.h"
#include "game/state.h"

const SlotRect menu_footer_tap = {145, 218, 104, 15};

enum {
    FIRST_ROW_Y = 75,
    ROW_STEP = 25,
    ROW_HEIGHT = 21,
    LABEL_X = 100,
    VALUE_X = 200,
    BUTTONS_Y = 175,
    BUTTON_COUNT = 5,
    ITEM_COUNT = BUTTON_COUNT + MATCH_OPTION_COUNT,
};
static_assert(FIRST_ROW_Y + (MATCH_OPTION_COUNT - 1) * ROW_STEP + ROW_HEIGHT <= BUTTONS_Y,
              "the options' rows end above the buttons");

static constexpr int row_y(int option)
{
    return FIRST_ROW_Y + option * ROW_STEP;
}

void draw_menu(SDL_Surface *surface)
{
    if (images.menu_title)
        blit_picture(surface, images.menu_title, 160 - images.menu_title->w / 2, 25);
    for (int o = 0; o < MATCH_OPTION_COUNT; o++) {
        blit_picture(surface, images.option_label[o], LABEL_X, row_y(o));
        const int value = option_index_in(match_options[o], settings);
        if (value >= 0)
            blit_picture(surface, images.option_value[o][value], VALUE_X, row_y(o));
    }
    blit_picture(surface, images.menu_quit_button, 25, 175);
    if (saved_match_ready)
        blit_picture(surface, images.menu_resume_button, 125, 175);
    blit_picture(surface, images.menu_records_button, 25, 195);
    blit_picture(surface, images.menu_play_button, 225, 175);
    blit_picture(surface, images.menu_sound_switch[sound_on ? 1 : 0], 225, 195);
    // The footer, centred under the buttons in either language, is the language switch.
    const char *footer = text(TEXT_FOOTER);
    draw_text_shadowed(surface, footer, anchored_x(footer, ANCHOR_CENTRE, 197), 220, 255, 255, 255);
}

// The buttons, then a row per option: it answers across the whole width, 21 pixels high; its pictures
// are the label at x 100 and the value at x 200.
struct MenuItems {
    MenuItem items[ITEM_COUNT];
    constexpr MenuItems()
        : items{
              {{25, 175, 66, 11}, {23, 173, 70, 15}, {MENU_QUIT, OPTION_PLAYERS}, nullptr},
              {{225, 175, 76, 11}, {223, 173, 80, 15}, {MENU_START, OPTION_PLAYERS}, nullptr},
              {{125, 175, 66, 11}, {123, 173, 70, 15}, {MENU_RESUME, OPTION_PLAYERS}, &saved_match_ready},
              {{25, 195, 66, 11}, {23, 193, 70, 15}, {MENU_RECORDS, OPTION_PLAYERS}, nullptr},
              {{225, 195, 76, 11}, {223, 193, 80, 15}, {MENU_TOGGLE_SOUND, OPTION_PLAYERS}, nullptr},
          }
    {
        for (int o = 0; o < MATCH_OPTION_COUNT; o++) {
            const int y = row_y(o);
            items[BUTTON_COUNT + o] = MenuItem{{0, y, SCREEN_WIDTH, ROW_HEIGHT},
                                               {LABEL_X - 3, y - 2, 192, 24},
                                               {MENU_STEP_OPTION, static_cast<MatchOptionId>(o)},
                                               nullptr};
        }
    }
};
static constexpr MenuItems all_items;
const MenuItem *const menu_items = all_items.items;
const int menu_item_count = ITEM_COUNT;

bool menu_item_shown(const MenuItem &item)
{
    return item.shown_while == nullptr || *item.shown_while == 1;
}

MenuRequest menu_request_at(int x, int y)
{
    // The rectangles do not overlap, so at most one answers.
    for (int i = 0; i < menu_item_count; i++)
        if (menu_item_shown(menu_items[i]) && in_rect(menu_items[i].tap, x, y))
            return menu_items[i].request;
    // The footer is no item: the key cursor's walk over the menu stays as it was.
    if (in_rect(menu_footer_tap, x, y))
        return {MENU_SWITCH_LANGUAGE, OPTION_PLAYERS};
    return {MENU_NOTHING, OPTION_PLAYERS};
}
