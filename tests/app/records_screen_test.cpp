// The Récords screen: every text whole on the screen and clear of the others and of the button, and the
// ways there and back by stylus, keys and buttons.
#include "app/frame_loop.h"
#include "app/records.h"
#include "app/records_screen.h"
#include "events.h"
#include "screen_fixture.h"

#include <algorithm>

namespace {

using RecordsScreenTest = ScreenTest;

struct Box {
    int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;  // inclusive
    void add(int x, int y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool apart_from(const Box &b) const { return x1 < b.x0 || b.x1 < x0 || y1 < b.y0 || b.y1 < y0; }
};

TEST_F(RecordsScreenTest, EveryLineIsWholeOnScreenAndClearOfTheOthers)
{
    // Where a line's ink (text and shadow) lies, drawn alone on a black screen.
    auto ink_of = [](const TextLine &line) {
        SDL_FillRect(screen, NULL, 0);
        draw_text_shadowed(screen, line.text, line.x, line.y, 255, 255, 255);
        Box box;
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++)
                if (pixel(x, y) != 0)
                    box.add(x, y);
        return box;
    };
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
        std::vector<Box> boxes;
        for (int i = 0; i < count; i++) {
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeText(font, lines[i].text, &w, &h), 0);
            const Box box = ink_of(lines[i]);
            ASSERT_GE(box.x1, 0) << lines[i].text << " shows nothing";
            EXPECT_GE(box.x0, 0) << lines[i].text;
            EXPECT_GE(box.y0, 0) << lines[i].text;
            EXPECT_LE(lines[i].x + w, SCREEN_WIDTH - 1) << lines[i].text << " runs past the right edge";
            EXPECT_LT(box.y1, records_back_tap.y - 1) << lines[i].text << " reaches the button";
            boxes.push_back(box);
        }
        for (int i = 0; i < count; i++)
            for (int j = i + 1; j < count; j++)
                EXPECT_TRUE(boxes[i].apart_from(boxes[j]))
                    << lines[i].text << " at " << lines[i].x << "," << lines[i].y << " overlaps " << lines[j].text
                    << " at " << lines[j].x << "," << lines[j].y;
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
        {"keys there and Escape", {key(SDLK_DOWN), key(SDLK_DOWN), key(SDLK_LEFT), key(SDLK_LEFT), key(SDLK_RETURN)},
         {key(SDLK_ESCAPE)}},
        {"buttons there and Start", {joystick_button(4), joystick_button(2), joystick_button(2), joystick_button(12)},
         {joystick_button(8)}},
        {"keys there and Enter on Volver", {key(SDLK_DOWN), key(SDLK_LEFT), key(SDLK_LEFT), key(SDLK_RETURN)},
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
