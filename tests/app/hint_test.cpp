// The coach's hint: H or the handheld's Y selects Experto's table cards and frames its hand card, on the
// human's turn only, and the frame goes once the human has played.
#include "ai/expert.h"
#include "app/frame_loop.h"
#include "app/screen/hint.h"
#include "app/screen/redraw.h"
#include "events.h"
#include "game/layout.h"
#include "game/rules.h"
#include "screen_fixture.h"

#include <vector>

enum { BUTTON_Y = 15 };  // the handheld's Y button

struct Placed {
    int slot, suit, rank;
};

struct HintCase {
    const char *what;
    int current_player;
    std::vector<Placed> table;  // marked by the human beforehand when listed in marked_before
    std::vector<int> marked_before;
    std::vector<Placed> hand;  // the human's
    SDL_Event event;
    std::vector<int> marked_after;
    int framed;  // the framed hand slot; -1 none, -2 any one (nothing to take: a card to lay)
};

// Two players late in a hand: the deck is spent and the other player holds three cards the human cannot see.
static void set_position(const HintCase &c)
{
    screen_mode = GAME_SCREEN;
    settings.player_count = 2;
    game.next_card = DECK_SIZE;
    game.last_laid_slot = NO_SLOT;
    game.current_player = c.current_player;
    for (const Placed &p : c.table)
        game.table[p.slot] = Card{p.suit, p.rank, 0, 0};
    for (int slot : c.marked_before)
        game.table[slot].marked = 1;
    for (const Placed &p : c.hand)
        game.hands[0][p.slot] = Card{p.suit, p.rank, 0, 0};
    const Card hidden[] = {{3, 0, 0, 0}, {3, 1, 0, 0}, {1, 9, 0, 0}};
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        game.hands[1][slot] = hidden[slot];
}

class HintTest : public ScreenTest {
protected:
    // The frame runs along the card's own edges, so it shows even at the bottom of the screen.
    static bool framed(int slot)
    {
        const SlotRect at = hand_slot_picture(slot);
        const Uint32 yellow = rgb(255, 220, 0);
        return pixel(at.x + at.w / 2, at.y) == yellow && pixel(at.x, at.y + at.h / 2) == yellow &&
               pixel(at.x + at.w - 1, at.y + at.h - 1) == yellow;
    }

    // The frames a hint is searched for, each with its slice: more than any of these positions needs.
    static void let_the_hint_come()
    {
        for (int frame = 0; frame < 100; frame++)
            think_hint();
    }

    static std::vector<int> marked_slots()
    {
        std::vector<int> slots;
        for (int slot = 0; slot < TABLE_SLOTS; slot++)
            if (game.table[slot].marked)
                slots.push_back(slot);
        return slots;
    }
};

// Values are rank + 1: the sweep takes 5 and 3 with the 7; with 10 on the table no card makes fifteen.
TEST_F(HintTest, SelectsExpertosTableCardsAndFramesItsHandCard)
{
    const HintCase cases[] = {
        {"the only capture, a sweep with a 7",
         0,
         {{0, 0, 4}, {1, 1, 2}},
         {},
         {{0, 2, 0}, {1, 3, 6}, {2, 1, 8}},
         key(SDLK_h),
         {0, 1},
         1},
        {"the human's own selection gives way to the seven of coins' capture",
         0,
         {{0, 0, 4}, {1, 1, 2}, {2, 2, 9}},
         {2},
         {{0, 0, 6}, {1, 2, 3}, {2, 3, 5}},
         joystick_button(BUTTON_Y),
         {0, 1},
         0},
        {"nothing to take: only the card to lay is framed",
         0,
         {{0, 2, 9}},
         {},
         {{0, 0, 5}, {1, 1, 3}, {2, 3, 7}},
         key(SDLK_h),
         {},
         -2},
        {"a computer player's turn: nothing changes",
         1,
         {{0, 0, 4}, {1, 1, 2}},
         {1},
         {{0, 2, 0}, {1, 3, 6}, {2, 1, 8}},
         key(SDLK_h),
         {1},
         -1},
        {"nor with the Y button",
         1,
         {{0, 0, 4}, {1, 1, 2}},
         {},
         {{0, 2, 0}, {1, 3, 6}, {2, 1, 8}},
         joystick_button(BUTTON_Y),
         {},
         -1},
    };
    for (const HintCase &c : cases) {
        SetUp();
        set_position(c);
        const GameState before = game;
        handle_event(c.event);
        let_the_hint_come();
        redraw_screen(screen);
        EXPECT_EQ(marked_slots(), c.marked_after) << c.what;
        int shown = -1, count = 0;
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            if (framed(slot)) {
                shown = slot;
                count++;
            }
        if (c.framed == -2) {
            EXPECT_EQ(count, 1) << c.what;
            EXPECT_GE(shown, 0) << c.what;
        } else {
            EXPECT_EQ(shown, c.framed) << c.what;
            EXPECT_LE(count, 1) << c.what;
        }
        // The hint only selects: the cards, the turn and the counts are as they were.
        EXPECT_EQ(game.current_player, before.current_player) << c.what;
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            EXPECT_EQ(game.hands[0][slot].rank, before.hands[0][slot].rank) << c.what;
        EXPECT_EQ(game.sheets[0].cards, before.sheets[0].cards) << c.what;
    }
}

TEST_F(HintTest, TheHumanStillPlaysByTappingAndTheFrameGoesOnceTheTurnHasPassed)
{
    const HintCase sweep = {"", 0, {{0, 0, 4}, {1, 1, 2}}, {}, {{0, 2, 0}, {1, 3, 6}, {2, 1, 8}}, key(SDLK_h), {}, 0};
    set_position(sweep);
    handle_event(key(SDLK_h));
    let_the_hint_come();
    redraw_screen(screen);
    ASSERT_TRUE(framed(1));
    // The human changes the hint's selection by tapping and lays another card than the hint's.
    for (int slot : {0, 1}) {
        const SlotRect card = table_slot_tap(slot);
        handle_game_tap(card.x + card.w / 2, card.y + card.h / 2);
    }
    EXPECT_EQ(marked_slots(), std::vector<int>{});
    const SlotRect tap = hand_slot_tap(2);
    handle_game_tap(tap.x + tap.w / 2, tap.y + tap.h / 2);
    EXPECT_EQ(game.current_player, 1);
    redraw_screen(screen);
    EXPECT_FALSE(framed(1)) << "the turn has left the human";
    EXPECT_EQ(hint_hand_slot, -1);
    // Back on the human's turn with the same card in the same slot, the old hint does not return.
    game.current_player = 0;
    redraw_screen(screen);
    EXPECT_FALSE(framed(1));
}

// Four players early in a hand, where Experto's search for the human takes many frames: the human holds
// a 1, a 2 and a 3 and the table four kings, so nothing can be taken and each lay-down is played out to
// the end of the hand over many deals.
static void set_long_search()
{
    screen_mode = GAME_SCREEN;
    settings.player_count = 4;
    game.next_card = 16;
    game.last_laid_slot = NO_SLOT;
    game.current_player = 0;
    game.opening_pending = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        game.hands[0][slot] = Card{slot, slot, 0, 0};
    for (int suit = 0; suit < 4; suit++)
        game.table[suit] = Card{suit, 9, 0, 0};
    for (int player = 1; player < 4; player++)
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            game.hands[player][slot] = Card{(player + slot) % 4, 3 + player, 0, 0};
}

TEST_F(HintTest, ALongSearchShowsThatTheHintIsComingAndEndsOnExpertosMove)
{
    set_long_search();
    MoveChoice whole{-1, TableTake{}, MOVE_HAND_CARD};
    expert_player.choose_move(0, &whole);
    const Uint32 dim = rgb(150, 130, 0);
    auto signed_cards = [&] {
        int count = 0;
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const SlotRect at = hand_slot_picture(slot);
            count += pixel(at.x + at.w / 2, at.y) == dim;
        }
        return count;
    };

    handle_event(key(SDLK_h));
    int frames = 0, first_sign = -1;
    while (hint_hand_slot < 0 && frames < 1000) {
        think_hint();
        frames++;
        redraw_screen(screen);
        if (first_sign < 0 && signed_cards() == HAND_SLOTS)
            first_sign = frames;
    }
    EXPECT_GT(frames, 10) << "the position must keep the search going for more than a tenth of a second";
    EXPECT_EQ(first_sign, 10) << "the sign comes once the hint has taken a tenth of a second";
    EXPECT_EQ(hint_hand_slot, whole.hand_slot) << "the hint is the move Experto makes at once";
    EXPECT_TRUE(framed(whole.hand_slot));
    EXPECT_EQ(signed_cards(), 0) << "the sign goes with the hint's coming";
}

TEST_F(HintTest, AHintStillSearchedForWhenTheHumanPlaysIsDropped)
{
    set_long_search();
    handle_event(key(SDLK_h));
    for (int frame = 0; frame < 12; frame++)
        think_hint();
    ASSERT_TRUE(hint_coming());
    const SlotRect tap = hand_slot_tap(2);
    handle_game_tap(tap.x + tap.w / 2, tap.y + tap.h / 2);
    ASSERT_EQ(game.current_player, 1);
    game.current_player = 0;  // the same turn again would not bring back a hint asked on another table
    for (int frame = 0; frame < 100; frame++)
        think_hint();
    EXPECT_EQ(hint_hand_slot, -1);
    EXPECT_FALSE(hint_coming());
}

// A tap made after asking for the hint waits for it, as events wait for a display, so that it plays
// with the hint's selection however long the search takes.
TEST_F(HintTest, ATapAfterAskingWaitsForTheHint)
{
    set_long_search();
    SDL_Event ask = key(SDLK_h), tap = mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    ASSERT_EQ(SDL_PushEvent(&ask), 0);
    ASSERT_EQ(SDL_PushEvent(&tap), 0);
    const SlotRect card = hand_slot_tap(2);
    pointer_x = card.x + card.w / 2;
    pointer_y = card.y + card.h / 2;
    dispatch_events();
    ASSERT_TRUE(hint_thinking());
    EXPECT_EQ(game.current_player, 0) << "the tap waits";
    int frames = 1;
    while (game.current_player == 0 && frames < 1000) {
        dispatch_events();
        frames++;
    }
    EXPECT_GT(frames, 10);
    EXPECT_EQ(game.current_player, 1) << "the tap was taken once the hint had come";
    EXPECT_FALSE(is_occupied(game.hands[0][2]));
}

// A frame gives the hint one slice of its search, never two: a hint asked again, taken in the frame the
// first came in, thinks from the next frame on, as many frames as the first.
TEST_F(HintTest, AFrameThinksOneSliceOfTheHint)
{
    auto frames_to_hints = [](int asked) {
        reset_hint();
        set_long_search();
        for (int i = 0; i < asked; i++) {
            SDL_Event ask = key(SDLK_h);
            EXPECT_EQ(SDL_PushEvent(&ask), 0);
        }
        int frames = 0;
        do {
            dispatch_events();
            frames++;
        } while ((hint_thinking() || SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) && frames < 1000);
        return frames;
    };
    const int one = frames_to_hints(1);
    EXPECT_GT(one, 10);
    EXPECT_EQ(frames_to_hints(2), 2 * one);
}
