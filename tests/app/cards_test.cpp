// Cards on the table and in the seats: faces, backs, the shade, gaps, and the three-row table.
#include "app/screen/game_screen.h"
#include "game/layout.h"
#include "screen_fixture.h"

using CardsTest = ScreenTest;

// Slots 0 to 5 make the first row and 6 to 11 the second, 33 pixels apart across and 51 down, so
// slot 11 lies at 62 + 33 * 5 = 227, 121. Slot 12 stays empty, as a card there would spread the
// table over three rows.
TEST_F(CardsTest, TableSlotsSitInTwoRowsOfSix)
{
    game.table[0] = card(0, 0);
    game.table[5] = card(1, 4);
    game.table[6] = card(2, 7);
    game.table[11] = card(3, 9, 1);
    draw_table_area();
    EXPECT_TRUE(shows(face(0, 0), 62, 70));
    EXPECT_TRUE(shows(face(1, 4), 62 + 33 * 5, 70));
    EXPECT_TRUE(shows(face(2, 7), 62, 121));
    EXPECT_TRUE(shows(face(3, 9), 62 + 33 * 5, 121, true)) << "a selected card carries the shade";
    EXPECT_EQ(pixel(62 + 33 + 10, 80), rgb(0, 128, 0)) << "an empty slot shows the table";
}

TEST_F(CardsTest, SuitTwoRankSevenComesFromItsOwnFile)
{
    // bmps/37.bmp is index 27: compare the face with a fresh read of that file.
    SDL_Surface *read = SDL_LoadBMP("bmps/37.bmp");
    ASSERT_NE(read, nullptr);
    // Conversion to the display format makes the pixel values comparable with the screen's. It
    // returns a new surface, so both are freed below.
    SDL_Surface *converted = SDL_DisplayFormat(read);
    game.table[0] = card(2, 7);
    draw_table_area();
    EXPECT_TRUE(shows(converted, 62, 70));
    SDL_FreeSurface(converted);
    SDL_FreeSurface(read);
}

TEST_F(CardsTest, ExtraMarkIsShadedLikeASelection)
{
    // The third field is set and the fourth, the selection, is 0, so the shade can come only from
    // the extra mark.
    game.table[2] = Card{1, 3, 1, 0};
    draw_table_area();
    EXPECT_TRUE(shows(face(1, 3), 62 + 66, 70, true));
    EXPECT_FALSE(shows(face(1, 3), 62 + 66, 70, false)) << "the shade must change the picture";
}

TEST_F(CardsTest, ShadeLetsTheCardThroughWhereItIsBlue)
{
    // Wherever the shade is pure blue the card below shows unchanged, elsewhere the shade's own pixel.
    game.table[0] = card(0, 6, 1);
    draw_table_area();
    // Blue is mapped in the shade's own pixel format because it is compared with raw pixels of
    // that surface.
    const Uint32 blue = SDL_MapRGB(images.card_shade->format, 0, 0, 255);
    int see_through = 0, covered = 0;
    for (int y = 0; y < CARD_HEIGHT; y++)
        for (int x = 0; x < CARD_WIDTH; x++) {
            Uint32 shade = pixel(images.card_shade, x, y);
            Uint32 expected = shade == blue ? pixel(face(0, 6), x, y) : shade;
            ASSERT_EQ(pixel(62 + x, 70 + y), expected) << x << ", " << y;
            (shade == blue ? see_through : covered)++;
        }
    // Both counts must be positive: a shade that is all blue, or has no blue, would leave half of
    // the rule untried.
    EXPECT_GT(see_through, 0);
    EXPECT_GT(covered, 0);
}

TEST_F(CardsTest, ACardInSlotTwelveSpreadsTheTableOverThreeRows)
{
    // The slot gives the card: slot 12 gets suit 0 and rank 2, slot 6 suit 2 and rank 6, the faces
    // looked for below.
    for (int slot = 0; slot < 13; slot++)
        game.table[slot] = card(slot % 4, slot % 10);
    game.table[20] = card(3, 2);
    ASSERT_TRUE(table_in_three_rows());
    draw_table_area();
    // Later slots lie over earlier ones, so the last of each row and the bottom row show whole.
    SlotRect twelve = table_slot_picture(12);
    SlotRect twenty = table_slot_picture(20);
    EXPECT_TRUE(shows(face(0, 2), twelve.x, twelve.y));
    EXPECT_TRUE(shows(face(3, 2), twenty.x, twenty.y));
    SlotRect six = table_slot_picture(6);
    EXPECT_TRUE(shows(face(2, 6), six.x, six.y));
    EXPECT_LE(twenty.y + twenty.h, 185) << "the table stays above the human's seat";
}

TEST_F(CardsTest, HumanCardsFaceUpWithGapsKept)
{
    settings.player_count = 2;
    game.hands[0][0] = card(0, 1);
    game.hands[0][2] = card(3, 5, 1);
    draw_hands();
    EXPECT_TRUE(shows(face(0, 1), 123, 190));
    // The hand's slots start at 123, 157 and 191, so x 162 falls inside the empty slot 1.
    EXPECT_EQ(pixel(123 + 34 + 5, 200), rgb(128, 32, 32)) << "the empty middle slot leaves a gap";
    EXPECT_TRUE(shows(face(3, 5), 123 + 68, 190, true));
}

struct ComputerCardCase {
    const char *what;
    int players;
    int player;
    int slot;
    int x, y;
};

TEST_F(CardsTest, ComputerCardsFaceDownUnlessShownAsTheirMove)
{
    const ComputerCardCase cases[] = {
        {"2p top seat, first card", 2, 1, 0, 123, 1},       {"2p top seat, third card", 2, 1, 2, 123 + 68, 1},
        {"3p right column, second card", 3, 1, 1, 287, 72}, {"3p top seat, third card", 3, 2, 2, 191, 1},
        {"4p right column, third card", 4, 1, 2, 287, 124}, {"4p left column, first card", 4, 3, 0, 1, 65},
        {"4p left column, third card", 4, 3, 2, 1, 169},
    };
    for (const ComputerCardCase &c : cases) {
        settings.player_count = c.players;
        game.hands[c.player][c.slot] = card(1, 8);
        // The screen is blacked out before each drawing, so that a card left from the last one
        // cannot pass for a fresh one.
        SDL_FillRect(screen, NULL, 0);
        draw_hands();
        EXPECT_TRUE(shows(images.card_back, c.x, c.y)) << c.what;
        game.hands[c.player][c.slot].marked = 1;
        SDL_FillRect(screen, NULL, 0);
        draw_hands();
        EXPECT_TRUE(shows(face(1, 8), c.x, c.y)) << c.what << ": shown face up, without the shade";
        // The cases share one game, so the slot is emptied before the next case deals its own
        // card.
        game.hands[c.player][c.slot] = empty_card();
    }
}

TEST_F(CardsTest, CardsOutsideTheDeckDrawNothing)
{
    // Suit times ten plus rank gives 32 here, the index of another card's face, so the rank has to
    // be judged by itself. Slot 1 pairs a negative suit with a mark, and not even the shade may
    // show.
    game.table[0] = Card{2, 12, 0, 0};
    game.table[1] = Card{-1, 3, 0, 1};
    draw_table_area();
    EXPECT_EQ(pixel(70, 80), rgb(0, 128, 0));
    EXPECT_EQ(pixel(62 + 33 + 5, 80), rgb(0, 128, 0));
}
