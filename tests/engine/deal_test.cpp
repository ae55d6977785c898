// The shuffle and the deals: the deck a seed gives, who is dealt what, and what a new hand resets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "game/dice.h"
#include "game/rules.h"
#include "tests/engine/recorder.h"

// Deals from known seeds and compares the deck, hands, table and counters with a shuffle worked
// out here. The dice are shared state that each shuffle uses up, so a test seeds them again before
// it lets the game shuffle. new_hand has to run before deal_round, which goes on from
// game.next_card in the deck already shuffled. The remaining checks separate what a new hand
// clears from what lasts through the match.
class Deal : public ::testing::Test {
protected:
    void SetUp() override { reset_all_and_record(); }
};

// The deck built in order and shuffled with the game's own pairs of draws.
static void expected_deck(unsigned seed, Card *deck)
{
    // Card 37 gets suit 3 and rank 7; ranks count from 0.
    for (int i = 0; i < DECK_SIZE; i++)
        deck[i] = Card{i / 10, i % 10, 0, 0};
    seed_dice(seed);
    for (int i = 0; i < 10000; i++) {
        // Separate statements fix which draw comes first, which two calls inside one argument list
        // would not. Equal draws swap a card with itself but still use up two draws.
        int a = roll_dice() % 40;
        int b = roll_dice() % 40;
        std::swap(deck[a], deck[b]);
    }
}

static bool same_card(const Card &a, const Card &b)
{
    // Marks are left out, so two cards match by identity whatever state of play they are in.
    return a.suit == b.suit && a.rank == b.rank;
}

TEST_F(Deal, NewHandDealsTheSeededDeckFromTheCurrentPlayerThenTheTable)
{
    for (int players = 2; players <= 4; players++) {
        for (int first = 0; first < players; first++) {
            reset_all_and_record();
            settings.player_count = players;
            game.current_player = first;
            Card deck[DECK_SIZE];
            expected_deck(77 + first, deck);
            // expected_deck has used up 20000 draws, so without this second seeding new_hand would
            // shuffle differently.
            seed_dice(77 + first);
            new_hand();

            SCOPED_TRACE(testing::Message() << players << " players, first " << first);
            EXPECT_EQ(game.next_card, 3 * players + 4);
            EXPECT_EQ(game.current_player, first);
            for (int i = 0; i < DECK_SIZE; i++)
                EXPECT_TRUE(same_card(game.deck[i], deck[i])) << "deck " << i;
            for (int k = 0; k < players; k++) {
                // Each player gets three cards in a row from the deck. With three players and
                // first 2, seats 2, 0 and 1 take cards 0-2, 3-5 and 6-8, and the table takes 9-12.
                int p = (first + k) % players;
                for (int s = 0; s < 3; s++)
                    EXPECT_TRUE(same_card(game.hands[p][s], deck[3 * k + s])) << "player " << p;
            }
            for (int s = 0; s < 4; s++)
                EXPECT_TRUE(same_card(game.table[s], deck[3 * players + s]));
            for (int s = 4; s < TABLE_SLOTS; s++)
                EXPECT_FALSE(is_occupied(game.table[s]));
            for (int p = players; p < MAX_PLAYERS; p++)
                for (int s = 0; s < 3; s++)
                    EXPECT_FALSE(is_occupied(game.hands[p][s]));
        }
    }
}

TEST_F(Deal, ShuffleTakesExactlyTwentyThousandDraws)
{
    seed_dice(5);
    for (int i = 0; i < 20000; i++)
        roll_dice();
    // The draw due after a whole shuffle. One draw more or fewer inside new_hand would leave the
    // dice at another place in the sequence.
    int after = roll_dice();
    seed_dice(5);
    new_hand();
    EXPECT_EQ(roll_dice(), after);
}

TEST_F(Deal, NewHandClearsMarksAndPerHandCountsButKeepsPoints)
{
    // Every field starts nonzero, so one that new_hand forgets shows up. The points differ by
    // seat, which also catches sheets being mixed up.
    for (int p = 0; p < MAX_PLAYERS; p++)
        game.sheets[p] = ScoreSheet{7, 5, 3, 1, 2, 10 + p};
    game.captures_since_deal = 4;
    game.last_laid_slot = 6;
    game.opening_pending = 0;
    game.last_capturer = 1;
    // Slot 15 lies beyond the four cards dealt to the table, so it becomes empty only if new_hand
    // clears the whole table.
    game.table[15] = Card{1, 1, 1, 1};
    new_hand();

    for (int p = 0; p < MAX_PLAYERS; p++) {
        const ScoreSheet &s = game.sheets[p];
        EXPECT_EQ(s.cards + s.coins + s.sevens + s.seven_of_coins + s.sweeps, 0) << "sheet " << p;
        EXPECT_EQ(s.points, 10 + p);
    }
    EXPECT_EQ(game.captures_since_deal, 0);
    EXPECT_EQ(game.last_laid_slot, NO_SLOT);
    EXPECT_EQ(game.opening_pending, 1);
    EXPECT_EQ(game.last_capturer, 1);
    EXPECT_FALSE(is_occupied(game.table[15]));
    for (int i = 0; i < DECK_SIZE; i++)
        EXPECT_EQ(game.deck[i].marked + game.deck[i].extra_mark, 0);
    EXPECT_EQ(recorded, std::vector<std::string>{"event HAND 0"});
}

// Every round starts with the current player; the last one shows "Ultimas cartas." once.
TEST_F(Deal, RoundsRefillEveryHandAndAnnounceOnlyTheLastCards)
{
    // Indexed by the number of players. For two, 40 - 10 cards at 6 a round make 5 rounds; for
    // three, 27 / 9 = 3; for four, 24 / 12 = 2.
    const int rounds_left[] = {0, 0, 5, 3, 2};
    for (int players = 2; players <= 4; players++) {
        reset_all_and_record();
        settings.player_count = players;
        game.current_player = players - 1;
        seed_dice(3);
        new_hand();
        for (int round = 1; round <= rounds_left[players]; round++) {
            // Nobody plays cards in this test, so the hands are emptied by force before the next
            // round.
            set_table("");
            for (int p = 0; p < players; p++)
                set_hand(p, "");
            int before = game.next_card;
            game.captures_since_deal = 2;
            play_recorded(deal_round(), deal_round);
            SCOPED_TRACE(testing::Message() << players << " players, round " << round);
            EXPECT_EQ(game.next_card, before + 3 * players);
            EXPECT_EQ(game.captures_since_deal, 0);
            // The last seat is the current player and takes the first three cards; the order then
            // wraps round to seat 0, which takes the next three.
            EXPECT_TRUE(same_card(game.hands[players - 1][0], game.deck[before]));
            EXPECT_TRUE(same_card(game.hands[0][0], game.deck[before + 3]));
        }
        EXPECT_EQ(game.next_card, 40);
        // The recording runs over all the rounds of one player count, so this also proves that the
        // earlier rounds showed nothing.
        EXPECT_EQ(recorded_with("display"), std::vector<std::string>{"display LAST_CARDS 100"});
        EXPECT_EQ(recorded.back(), "event ROUND " + std::to_string(players - 1));
    }
}
