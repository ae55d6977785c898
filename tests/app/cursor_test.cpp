// The key and button cursor: where each key takes it on the menu and the table, and its taps.
#include "app/frame_loop.h"
#include "app/screen/cursor.h"
#include "app/screen/redraw.h"
#include "events.h"
#include "screen_fixture.h"

#include <vector>

using CursorTest = ScreenTest;

// The d-pad's buttons as the handheld numbers them.
enum { UP = 0, UP_LEFT = 1, LEFT = 2, DOWN_LEFT = 3, DOWN = 4, DOWN_RIGHT = 5, RIGHT = 6, UP_RIGHT = 7 };
// The number goes into the event unchanged, so the tap cases also use this for buttons 12 and 13,
// which are no directions.
static SDL_Event pad(Uint8 direction)
{
    return joystick_button(direction);
}

// The points the cursor taps: the middle of what answers a tap of each thing.
struct Point {
    int x, y;
    // EXPECT_EQ needs this to compare points. There is no printer to go with it, so the tests
    // write the coordinates into their messages themselves.
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
};
static const Point start_button{263, 180}, quit_button{58, 180};
static const Point players_row{193, 85}, target_row{193, 110}, rules_row{193, 135}, level_row{193, 160};
// A table point lies 15 pixels right of and 25 below the corner of its slot's picture: slot 7's
// picture at 95, 121 gives 110, 146. These must follow any change of the layout.
static const Point slot0{77, 95}, slot1{110, 95}, slot7{110, 146};
static const Point hand0{139, 215}, hand1{172, 215}, hand2{206, 215};

// A table with cards in slots 0, 1 (first row) and 7 (second row), three cards in the human's hand.
static void deal_small_table(void)
{
    // This puts the game screen up and gives the human the turn, so a case that wants another
    // screen or player has to set it after the deal.
    screen_mode = GAME_SCREEN;
    settings.player_count = 2;
    game.current_player = 0;
    game.table[0] = Card{0, 2, 0, 0};
    game.table[1] = Card{1, 3, 0, 0};
    game.table[7] = Card{2, 4, 0, 0};
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        game.hands[0][slot] = Card{3, slot, 0, 0};
}

struct MoveCase {
    const char *what;
    int mode;
    // When false, `from` is still where the hidden cursor rests, and the first key starts from
    // there.
    bool shown;  // the cursor is shown at `from` before the events
    Point from;
    std::vector<SDL_Event> events;
    Point to;
};

TEST_F(CursorTest, KeysAndTheDpadMoveItOverWhatCanBeTapped)
{
    // The expected points follow from the distances. Down-right from the target row at 193, 110
    // reaches start at 263, 180, exactly 70 across and 70 down, while the rows below have the same
    // x and are not on that side. Down from slot 0 takes slot 7, 33 across and 51 down, before the
    // hand's first card, 62 across and 120 down.
    const MoveCase cases[] = {
        {"the first key only shows it, on the start button",
         MENU_SCREEN,
         false,
         start_button,
         {key(SDLK_DOWN)},
         start_button},
        {"left from start reaches quit", MENU_SCREEN, true, start_button, {key(SDLK_LEFT)}, quit_button},
        {"right from quit goes back to start", MENU_SCREEN, true, quit_button, {key(SDLK_RIGHT)}, start_button},
        {"up from start climbs the rows",
         MENU_SCREEN,
         true,
         start_button,
         {key(SDLK_UP), key(SDLK_UP), key(SDLK_UP)},
         target_row},
        {"up from quit reaches the level row", MENU_SCREEN, true, quit_button, {pad(UP)}, level_row},
        {"down from the rules row reaches the level row", MENU_SCREEN, true, rules_row, {pad(DOWN)}, level_row},
        {"down from the level row reaches start", MENU_SCREEN, true, level_row, {key(SDLK_DOWN)}, start_button},
        {"nothing above the top row: it stays", MENU_SCREEN, true, players_row, {key(SDLK_UP)}, players_row},
        {"diagonal up-left from start", MENU_SCREEN, true, start_button, {pad(UP_LEFT)}, level_row},
        {"diagonal down-left from the rules row", MENU_SCREEN, true, rules_row, {pad(DOWN_LEFT)}, quit_button},
        {"diagonal down-right skips the row straight below",
         MENU_SCREEN,
         true,
         target_row,
         {pad(DOWN_RIGHT)},
         start_button},
        {"diagonal up-right from quit", MENU_SCREEN, true, quit_button, {pad(UP_RIGHT)}, level_row},
        {"on the table the first key shows it on the nearest card",
         GAME_SCREEN,
         false,
         start_button,
         {pad(RIGHT)},
         hand2},
        {"along the hand", GAME_SCREEN, true, hand0, {key(SDLK_RIGHT), pad(RIGHT)}, hand2},
        {"past the hand's end it stays", GAME_SCREEN, true, hand2, {key(SDLK_RIGHT)}, hand2},
        {"up from the hand to the table card above it", GAME_SCREEN, true, hand0, {key(SDLK_UP)}, slot7},
        {"up the table's column", GAME_SCREEN, true, slot7, {key(SDLK_UP)}, slot1},
        {"left along the table's row", GAME_SCREEN, true, slot1, {pad(LEFT)}, slot0},
        {"down from a card with nothing below it", GAME_SCREEN, true, slot0, {key(SDLK_DOWN)}, slot7},
        {"diagonal up-left from the hand", GAME_SCREEN, true, hand0, {pad(UP_LEFT)}, slot7},
        {"diagonal up-right with nothing there", GAME_SCREEN, true, hand0, {pad(UP_RIGHT)}, hand0},
        {"down from the table back to the hand", GAME_SCREEN, true, slot7, {pad(DOWN)}, hand0},
    };
    for (const MoveCase &c : cases) {
        // The framework calls SetUp once per test, not per case, so it is called here to keep one
        // case's cards and cursor out of the next.
        SetUp();
        deal_small_table();
        // Set after the deal, which has just chosen the game screen.
        screen_mode = c.mode;
        cursor_shown = c.shown;
        cursor_x = c.from.x;
        cursor_y = c.from.y;
        for (const SDL_Event &event : c.events)
            handle_event(event);
        // This holds for the cases that start hidden too: their first key must show the cursor.
        EXPECT_EQ(cursor_shown, 1) << c.what;
        EXPECT_EQ((Point{cursor_x, cursor_y}), c.to)
            << c.what << ": at " << cursor_x << ", " << cursor_y << " instead of " << c.to.x << ", " << c.to.y;
    }
}

TEST_F(CursorTest, WithNothingInLineItWeighsTheWayAcrossDoubleAgainstTheWayAlong)
{
    // Table cards in slots 0 (first row, left) and 11 (second row, right) only. Right from slot 0 finds
    // nothing in its row: the hand's first card lies 62 pixels along and 120 across, slot 11 164 along
    // but only 51 across, and it is slot 11 that the arrow points at.
    deal_small_table();
    // The suit alone empties a slot. With slots 1 and 7 cleared, nothing is left to the right in
    // slot 0's row.
    game.table[1].suit = EMPTY_SUIT;
    game.table[7].suit = EMPTY_SUIT;
    game.table[11] = Card{2, 4, 0, 0};
    cursor_shown = 1;
    cursor_x = slot0.x;
    cursor_y = slot0.y;
    handle_event(key(SDLK_RIGHT));
    // With the way across counted double, slot 11 costs 165 + 2 * 51 = 267 and the hand's first
    // card 62 + 2 * 120 = 302, so slot 11 wins. Counted equally they would be 216 and 182, and the
    // cursor would go to the hand.
    EXPECT_EQ((Point{cursor_x, cursor_y}), (Point{242, 146}))
        << "at " << cursor_x << ", " << cursor_y << " instead of slot 11";
}

struct TapCase {
    const char *what;
    int mode;
    int current_player;
    bool shown;
    Point at;
    SDL_Event tap;
    // A lambda that captures nothing converts to this plain function pointer, so each check can
    // read only global state, and it must be called before the next case resets that state.
    bool (*happened)(void);
};

TEST_F(CursorTest, EnterSpaceAAndBTapWhereItRestsUnderEveryRuleOfATap)
{
    // The values looked for are one step on from the state each case starts with: the deal sets
    // two players, so a step gives 3. The hand card is laid with nothing selected on the table,
    // which empties its slot and passes the turn to player 1.
    const TapCase cases[] = {
        {"enter on quit ends the program", MENU_SCREEN, 0, true, quit_button, key(SDLK_RETURN),
         [] { return quit_requested == 1; }},
        {"space on the players row steps it", MENU_SCREEN, 0, true, players_row, key(SDLK_SPACE),
         [] { return settings.player_count == 3; }},
        {"A on the target row steps it", MENU_SCREEN, 0, true, target_row, pad(12),
         [] { return settings.target_points == 11; }},
        {"B on the rules row steps it", MENU_SCREEN, 0, true, rules_row, pad(13),
         [] { return settings.rule_set == RULES_COMPLETE; }},
        {"A on the level row steps it", MENU_SCREEN, 0, true, level_row, pad(12),
         [] { return settings.level == LEVEL_EXPERT; }},
        {"a hidden cursor is only shown", MENU_SCREEN, 0, false, quit_button, key(SDLK_RETURN),
         [] { return quit_requested == 0 && cursor_shown == 1; }},
        {"alt and enter do not tap", MENU_SCREEN, 0, true, quit_button, key(SDLK_RETURN, KMOD_LALT),
         [] { return quit_requested == 0; }},
        {"enter on a table card selects it", GAME_SCREEN, 0, true, slot7, key(SDLK_RETURN),
         [] { return game.table[7].marked == 1; }},
        {"B on a hand card lays it", GAME_SCREEN, 0, true, hand1, pad(13),
         [] { return !is_occupied(game.hands[0][1]) && game.current_player == 1; }},
        {"a computer player's turn ignores it", GAME_SCREEN, 1, true, slot7, key(SDLK_SPACE),
         [] { return game.table[7].marked == 0; }},
    };
    for (const TapCase &c : cases) {
        SetUp();
        deal_small_table();
        screen_mode = c.mode;
        // The deal gave the turn to the human, so the case's own player is written over it here.
        game.current_player = c.current_player;
        cursor_shown = c.shown;
        cursor_x = c.at.x;
        cursor_y = c.at.y;
        // The frame's pointer lies elsewhere: the tap is made at the cursor, and the pointer is kept.
        pointer_x = 5;
        pointer_y = 5;
        handle_event(c.tap);
        EXPECT_TRUE(c.happened()) << c.what;
        // A tap at the cursor may not leave the cursor's position behind in the pointer, which the
        // frame's mouse taps are read from.
        EXPECT_EQ(pointer_x, 5) << c.what;
    }
}

// The lambda below reads the screen's own pixels, so every check needs a redraw just before it to
// see the present state.
TEST_F(CursorTest, IsFramedOnlyAfterAKeyAndHiddenByTheStylus)
{
    deal_small_table();
    const Uint32 magenta = rgb(255, 0, 255);
    // The frame lies one pixel around the card's picture: slot 7's is at (95, 121).
    auto framed = [&] { return pixel(94, 120) == magenta && pixel(127, 171) == magenta; };
    redraw_screen(screen);
    EXPECT_FALSE(framed());
    cursor_x = slot7.x;
    cursor_y = slot7.y;
    // The cursor is hidden, so this key only shows it and does not move it up to slot 1. The frame
    // is therefore expected around slot 7.
    handle_event(key(SDLK_UP));
    redraw_screen(screen);
    EXPECT_TRUE(framed()) << "the first key shows it where it rests";
    pointer_x = 5;
    pointer_y = 5;
    // The stylus is lifted at 5, 5, far from the framed card: lifting it hides the cursor wherever
    // the pointer is.
    handle_event(lifted_stylus());
    redraw_screen(screen);
    EXPECT_FALSE(framed());
    EXPECT_EQ(cursor_shown, 0);
}
