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

// A player who never played a newer level sees the two first levels on one page, as before there were
// more; one match at Maestro brings its page and the switch.
TEST_F(RecordsScreenTest, ALevelNeverPlayedHasNoPage)
{
    reset_records();
    records.lines[LEVEL_EXPERT][0].played = 1;
    TextLine lines[MAX_RECORD_TEXTS];
    int count = records_screen_lines(lines, table_record_levels(), 0);
    EXPECT_EQ(count, 1 + 2 * 4 + 9 * (1 + 2 * 3)) << "no switch";
    EXPECT_EQ(records_page_count(levels_in_use(records)), 1);
    records.lines[LEVEL_MAESTRO][2].played = 1;
    count = records_screen_lines(lines, table_record_levels(), 0);
    EXPECT_STREQ(lines[count - 1].text, "1/2 >");
    reset_records();
}

TEST_F(RecordsScreenTest, EveryLineIsWholeOnScreenAndClearOfTheOthers)
{
    // The table's levels: Normal and Experto on the first page, Maestro alone on the second, each
    // heading centred over its three columns.
    const struct {
        int page;
        int shown;
        const char *headings[2];
        int heading_x[2];
        const char *switch_text;
    } pages[] = {
        {0, 2, {"Normal", "Experto"}, {146, 246}, "1/2 >"},
        {1, 1, {"Maestro", nullptr}, {142, 0}, "2/2 >"},
    };
    ASSERT_EQ(records_page_count(record_levels()), 2);
    // The widest numbers the screen shows, and the narrowest.
    // (A level whose counts are all 0 was never played: it has no page.)
    for (const int32_t value : {1, 7, 99999, 2147483647})
        for (const auto &page : pages) {
            SCOPED_TRACE("counts of " + std::to_string(value) + ", page " + std::to_string(page.page + 1));
            reset_records();
            for (auto &level : records.lines)
                for (RecordLine &line : level)
                    line = RecordLine{value, value, value, value, value, value, value, value, value};
            TextLine lines[MAX_RECORD_TEXTS];
            const int count = records_screen_lines(lines, table_record_levels(), page.page);
            // A title, the levels, their columns, nine rows of a label and the counts, and the switch.
            ASSERT_EQ(count, 1 + page.shown * 4 + 9 * (1 + page.shown * 3) + 1);
            for (int i = 0; i < page.shown; i++) {
                EXPECT_STREQ(lines[1 + i].text, page.headings[i]);
                EXPECT_EQ(lines[1 + i].x, page.heading_x[i]) << page.headings[i];
            }
            EXPECT_STREQ(lines[count - 1].text, page.switch_text);
            const std::vector<InkBox> boxes = line_inks(lines, count);
            for (int i = 0; i < count; i++) {
                EXPECT_LT(boxes[i].x1, SCREEN_WIDTH) << lines[i].text;
                const bool beside_button = boxes[i].x0 > records_back_tap.x + records_back_tap.w;
                EXPECT_TRUE(boxes[i].y1 < records_back_tap.y - 1 || beside_button)
                    << lines[i].text << " reaches the button";
            }
            expect_apart(lines, boxes);
        }
    reset_records();
    screen_mode = RECORDS_SCREEN;
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_back_button, records_back_tap.x, records_back_tap.y));
    EXPECT_LE(records_back_tap.y + images.menu_back_button->h, SCREEN_HEIGHT);
}

// More levels than fit take pages: two levels to a page, each page whole on the screen and clear of
// the button, its switch shown only when there is a page to switch to.
TEST_F(RecordsScreenTest, MoreLevelsThanFitArePagedWithASwitch)
{
    reset_records();
    for (int level = 0; level < MAX_RECORD_LEVELS; level++)
        for (RecordLine &line : records.lines[level])
            line = RecordLine{level + 1, level + 1, 0, 0, 0, 0, 0, 1, 0};
    const struct {
        int levels, page;
        int shown;                // levels on the page
        const char *switch_text;  // null: none
    } cases[] = {
        {1, 0, 1, nullptr}, {2, 0, 2, nullptr}, {3, 0, 2, "1/2 >"}, {3, 1, 1, "2/2 >"}, {4, 1, 2, "2/2 >"},
    };
    const RecordLevels four = {4, {"Normal", "Experto", "Maestro", "Leyenda"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, page " + std::to_string(c.page));
        RecordLevels levels = four;
        levels.count = c.levels;
        EXPECT_EQ(records_page_count(c.levels), (c.levels + 1) / 2);
        TextLine lines[MAX_RECORD_TEXTS];
        const int count = records_screen_lines(lines, levels, c.page);
        ASSERT_EQ(count, 1 + c.shown * 4 + 9 * (1 + c.shown * 3) + (c.switch_text != nullptr));
        for (int i = 0; i < c.shown; i++)
            EXPECT_STREQ(lines[1 + i].text, four.names[c.page * 2 + i]);
        // The first count of the page, the first level's games at two players, is its first level's.
        EXPECT_EQ(std::string(lines[1 + c.shown * 4 + 1].text), std::to_string(c.page * 2 + 1));
        if (c.switch_text) {
            EXPECT_STREQ(lines[count - 1].text, c.switch_text);
        }
        const std::vector<InkBox> boxes = line_inks(lines, count);
        for (int i = 0; i < count; i++) {
            EXPECT_LT(boxes[i].x1, SCREEN_WIDTH) << lines[i].text;
            const bool beside_button = boxes[i].x0 > records_back_tap.x + records_back_tap.w;
            EXPECT_TRUE(boxes[i].y1 < records_back_tap.y - 1 || beside_button)
                << lines[i].text << " reaches the button";
        }
        expect_apart(lines, boxes);
    }
    // The table's three levels take two pages: a tap on the switch turns to the next, the last going
    // round to the first, and a tap beside it turns none.
    screen_mode = RECORDS_SCREEN;
    records_page = 0;
    const struct {
        int dx;
        int page;
    } taps[] = {{10, 1}, {10, 0}, {-10, 0}};
    for (const auto &t : taps) {
        pointer_x = records_page_tap.x + t.dx;
        pointer_y = records_page_tap.y + 5;
        handle_records_tap();
        EXPECT_EQ(records_page, t.page) << "a tap at " << pointer_x;
    }
    EXPECT_EQ(screen_mode, RECORDS_SCREEN);
    records_page = 0;
    reset_records();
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
