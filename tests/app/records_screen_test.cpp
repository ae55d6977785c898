// The Récords screen: every text whole on the screen and clear of the others and of the button, and the
// ways there and back by stylus, keys and buttons.
#include "app/frame_loop.h"
#include "app/screen/records_screen.h"
#include "app/screen/redraw.h"
#include "app/store/records.h"
#include "events.h"
#include "screen_fixture.h"

#include <algorithm>

namespace {

using RecordsScreenTest = ScreenTest;

TEST_F(RecordsScreenTest, EveryLineIsWholeOnScreenAndClearOfTheOthers)
{
    // The widest numbers the screen shows, and the narrowest.
    for (const int32_t value : {0, 7, 99999, 2147483647}) {
        SCOPED_TRACE("counts of " + std::to_string(value));
        reset_records();
        for (auto &level : records.lines)
            for (RecordLine &line : level)
                line = RecordLine{value, value, value, value, value, value, value, value, value};
        TextLine lines[MAX_RECORD_TEXTS];
        const int count = records_screen_lines(lines);
        ASSERT_EQ(count, 3 + 6 + 9 * 7) << "a title, two levels, six columns, nine rows of a label and six counts";
        const std::vector<InkBox> boxes = line_inks(lines, count);
        for (int i = 0; i < count; i++)
            EXPECT_LT(boxes[i].y1, records_back_tap.y - 1) << lines[i].text << " reaches the button";
        expect_apart(lines, boxes);
    }
    reset_records();
    screen_mode = RECORDS_SCREEN;
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_back_button, records_back_tap.x, records_back_tap.y));
    EXPECT_LE(records_back_tap.y + images.menu_back_button->h, SCREEN_HEIGHT);
}

TEST_F(RecordsScreenTest, ReachedFromTheMenuAndLeftEveryWay)
{
    draw_menu(screen);
    EXPECT_TRUE(shows(images.menu_records_button, 25, 195));

    const struct {
        const char *name;
        std::vector<SDL_Event> there;  // from the menu, the cursor resting on "Jugar"
        std::vector<SDL_Event> back;
    } cases[] = {
        {"stylus there, Volver tapped", {}, {}},
        {"keys there and Escape",
         {key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_LEFT), key(SDLK_LEFT), key(SDLK_RETURN)},
         {key(SDLK_ESCAPE)}},
        {"buttons there and Start",
         {joystick_button(4), joystick_button(2), joystick_button(2), joystick_button(12)},
         {joystick_button(8)}},
        {"keys there and Enter on Volver",
         {key(SDLK_DOWN), key(SDLK_LEFT), key(SDLK_LEFT), key(SDLK_RETURN)},
         {key(SDLK_RETURN)}},
    };
    for (const auto &c : cases) {
        reset_cursor();
        screen_mode = MENU_SCREEN;
        if (c.there.empty()) {
            pointer_x = 40;
            pointer_y = 200;
            handle_event(lifted_stylus());
        } else {
            handle_event(key(SDLK_RIGHT));  // the first key shows the cursor on "Jugar"
            for (const SDL_Event &event : c.there)
                handle_event(event);
        }
        ASSERT_EQ(screen_mode, RECORDS_SCREEN) << c.name;
        if (c.back.empty()) {
            pointer_x = records_back_tap.x + 30;
            pointer_y = records_back_tap.y + 5;
            handle_event(lifted_stylus());
        } else {
            for (const SDL_Event &event : c.back)
                handle_event(event);
        }
        EXPECT_EQ(screen_mode, MENU_SCREEN) << c.name;
        EXPECT_EQ(quit_requested, 0) << c.name;
    }
    // A tap beside the button stays.
    screen_mode = RECORDS_SCREEN;
    pointer_x = records_back_tap.x - 1;
    pointer_y = records_back_tap.y + 5;
    handle_event(lifted_stylus());
    EXPECT_EQ(screen_mode, RECORDS_SCREEN);
}

}  // namespace
