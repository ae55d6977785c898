// Taps reach what is drawn: over every pixel of the screen, in both table layouts and with the hand, a tap
// reaches the card shown there, and every pixel that answered a slot's tap rectangle still answers it.
#include "app/screen/game_screen.h"
#include "game/layout.h"
#include "screen_fixture.h"

#include <string>
#include <vector>

struct ReachCase {
    const char *what;
    std::vector<int> table;  // occupied table slots
    std::vector<int> hand;   // occupied hand slots of the human
};

// What a tap at a pixel reaches: a table slot, a hand slot, or nothing.
struct Reach {
    int table = -1, hand = -1;
    bool operator==(const Reach &o) const { return table == o.table && hand == o.hand; }
};

static std::string describe(const Reach &r)
{
    if (r.table >= 0)
        return "table slot " + std::to_string(r.table);
    if (r.hand >= 0)
        return "hand slot " + std::to_string(r.hand);
    return "nothing";
}

static bool holds(const std::vector<int> &slots, int slot)
{
    for (int s : slots)
        if (s == slot)
            return true;
    return false;
}

// The tap rectangles as the game has always answered them, all bounds included: two rows of six 32 x 50
// rectangles 33 pixels apart from x 60; three rows of seven, each the part the next column and row leave
// visible; the hand's three 33 pixels apart from x 123.
static Reach answered_before(const ReachCase &c, int x, int y)
{
    Reach r;
    const bool wide = c.table.back() >= 12;
    for (int slot : c.table) {
        int left, top, right, bottom;
        if (wide) {
            const int col = slot % 7, row = slot / 7;
            left = 52 + 31 * col;
            top = 61 + 37 * row;
            right = left + (col < 6 ? 30 : 31);
            bottom = top + (row < 2 ? 36 : 49);
        } else {
            left = 60 + 33 * (slot % 6);
            top = 70 + 51 * (slot / 6);
            right = left + 31;
            bottom = top + 49;
        }
        if (x >= left && x <= right && y >= top && y <= bottom)
            r.table = slot;
    }
    for (int slot : c.hand)
        if (x >= 123 + 33 * slot && x <= 154 + 33 * slot && y >= 190 && y <= 239)
            r.hand = slot;
    return r;
}

class TapReachTest : public ScreenTest {
protected:
    // Each face becomes a plain picture of its own colour, so that the screen tells which card is drawn
    // at each pixel.
    void SetUp() override
    {
        ScreenTest::SetUp();
        for (int i = 0; i < CARD_FACES; i++) {
            kept[i] = images.card_faces[i];
            plain[i] = SDL_CreateRGBSurface(SDL_SWSURFACE, kept[i]->w, kept[i]->h, 16, screen->format->Rmask,
                                            screen->format->Gmask, screen->format->Bmask, 0);
            SDL_FillRect(plain[i], NULL, face_colour(i));
            images.card_faces[i] = plain[i];
        }
    }

    void TearDown() override
    {
        for (int i = 0; i < CARD_FACES; i++) {
            images.card_faces[i] = kept[i];
            SDL_FreeSurface(plain[i]);
        }
    }

    static Uint32 face_colour(int face) { return rgb(8 + 24 * (face % 8), 4 + 48 * (face / 8), 250); }

    // The card drawn at a pixel: table slot s holds face s, hand slot h face 30 + h.
    static Reach drawn_at(int x, int y)
    {
        Reach r;
        const Uint32 p = pixel(x, y);
        for (int face = 0; face < CARD_FACES; face++) {
            if (p != face_colour(face))
                continue;
            if (face < 30)
                r.table = face;
            else
                r.hand = face - 30;
        }
        return r;
    }

    SDL_Surface *kept[CARD_FACES];
    SDL_Surface *plain[CARD_FACES];
};

TEST_F(TapReachTest, EveryDrawnPixelReachesItsCardAndEveryAnsweringPixelKeepsItsSlot)
{
    const std::vector<int> all_twelve = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<int> all_21 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const ReachCase cases[] = {
        {"two full rows, full hand", all_twelve, {0, 1, 2}},
        {"two rows with empty neighbours", {0, 2, 3, 5, 7, 10}, {0, 2}},
        {"the last column alone", {5, 11}, {2}},
        {"three full rows", all_21, {0, 1, 2}},
        {"three rows with empty neighbours below and right", {0, 2, 3, 5, 8, 12, 13, 20}, {1}},
        {"three rows, the last of each row", {6, 13, 20}, {1, 2}},
    };
    for (const ReachCase &c : cases) {
        SCOPED_TRACE(c.what);
        for (Card &card : game.table)
            card = empty_card();
        for (int slot = 0; slot < TABLE_SLOTS; slot++)
            if (holds(c.table, slot))
                game.table[slot] = card(slot / 10, slot % 10);
        for (int slot = 0; slot < HAND_SLOTS; slot++)
            game.hands[0][slot] = holds(c.hand, slot) ? card(3, slot) : empty_card();
        settings.player_count = 2;
        SDL_FillRect(screen, NULL, 0);
        draw_table_area();
        draw_hands();

        int drawn_pixels = 0, faults = 0;
        for (int y = 0; y < SCREEN_HEIGHT && faults < 5; y++)
            for (int x = 0; x < SCREEN_WIDTH && faults < 5; x++) {
                const Reach before = answered_before(c, x, y), drawn = drawn_at(x, y);
                drawn_pixels += drawn.table >= 0 || drawn.hand >= 0;
                // A slot's old rectangle wins over the edge of another card drawn into it.
                const Reach expected = before.table >= 0 || before.hand >= 0 ? before : drawn;
                Reach now;
                now.table = table_slot_at(x, y);
                now.hand = hand_slot_at(x, y);
                if (!(now == expected)) {
                    faults++;
                    ADD_FAILURE() << "a tap at " << x << "," << y << " reaches " << describe(now) << ", not "
                                  << describe(expected) << " (drawn: " << describe(drawn)
                                  << ", answered before: " << describe(before) << ")";
                }
            }
        EXPECT_GT(drawn_pixels, 0) << "the plain faces must show";
    }
}
