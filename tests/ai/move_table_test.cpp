// Maestro's table of Experto's choices for the other seat's latest move: Experto's own answer, stopped
// early, agrees with its whole search; a card with which the seat would have swept is told apart; the
// table is built only where it can say something.
#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ai/expert_check.h"
#include "ai/move_table.h"
#include "game/rules.h"
#include "game/seen_moves.h"
#include "tests/ai/position_builder.h"
#include "tests/ai/random_position.h"

namespace {

TEST(ExpertCheck, GivesTheWholeSearchsAnswerMostlyAndStopsEarlyWhereItCan)
{
    std::mt19937 rng(31);
    int asked = 0, agreed = 0, early = 0, chosen_agreed = 0, positions = 0;
    for (int i = 0; i < 40; i++) {
        const int mover = random_position(rng, PositionShape{static_cast<int>(rng() % 8), i % 2 == 0});
        PlayerView view;
        build_player_view(mover, &view);
        ExpertSearch whole{};
        begin_search(whole, view, false);
        if (whole.done)
            continue;
        int value;
        while (!whole.done)
            search_step(whole, &value);
        const int best = best_of_totals(whole);
        positions++;
        for (int c = 0; c < whole.list.count; c++) {
            const Candidate &candidate = whole.list.items[c];
            ExpertCheck check;
            check_begin(check, view, candidate.hand_slot, candidate.slots);
            while (check.verdict < 0)
                check_think(check, 1000);
            asked++;
            agreed += check.verdict == (c == best);
            chosen_agreed += c == best && check.verdict == 1;
            early += check.search.deal < check.search.deals;
        }
    }
    ASSERT_GT(positions, 20);
    // The early answers differ from the whole search's about one time in thirty.
    EXPECT_GE(agreed * 10, asked * 9) << agreed << " of " << asked;
    EXPECT_GE(chosen_agreed * 10, positions * 8) << chosen_agreed << " of " << positions;
    EXPECT_GT(early * 2, asked) << early << " of " << asked << " stopped early";
}

TEST(ExpertCheck, AMoveExpertoDoesNotListIsNotItsChoice)
{
    clear_position(2);
    put_table({{0, C(5, 1)}});
    put_hand(0, C(10, 1), C(2, 2), none());
    PlayerView view;
    build_player_view(0, &view);
    ExpertCheck check;
    check_begin(check, view, 1, 1u);  // the two "taking" the five
    EXPECT_EQ(check.verdict, 0);
    check_begin(check, view, 2, 0u);  // an empty slot
    EXPECT_EQ(check.verdict, 0);
}

// Taking the only card on the table with the seven of coins is a sweep and a point: Experto's answer to
// each move is settled within 16 of its 120 deals, the first at the first look, eight deals in.
TEST(ExpertCheck, AClearAnswerIsSettledAtTheFirstLooks)
{
    clear_position(2);
    settings.target_points = 21;
    put_table({{0, C(8, 1)}});
    put_hand(0, C(7, 0), C(2, 2), C(9, 3));
    game.next_card = DECK_SIZE - 20;
    PlayerView view;
    build_player_view(0, &view);
    int first = DECK_SIZE * 10;
    for (const auto &[slot, taken, verdict] : {std::tuple{0, 1u, 1}, std::tuple{1, 0u, 0}, std::tuple{2, 0u, 0}}) {
        ExpertCheck check;
        check_begin(check, view, slot, taken);
        while (check.verdict < 0)
            check_think(check, 1000);
        EXPECT_EQ(check.verdict, verdict) << slot;
        EXPECT_LE(check.search.deal, 16) << slot;
        first = std::min(first, check.search.deal);
    }
    EXPECT_EQ(first, 8);
}

MoveChoice laid(int slot)
{
    return MoveChoice{slot, TableTake{}, MOVE_HAND_CARD};
}

int index_of(const Card &card)
{
    return card_index(card);
}

// Seat 1 took a king with its five, seat 0 laid an eight, seat 1 laid its ace on the three and the
// eight: a four would have swept them. The deck holds twelve cards, the rest of the hand is captured.
void ace_laid_where_a_four_sweeps(int players)
{
    clear_position(players);
    settings.target_points = 21;
    put_table({{0, C(10, 1)}, {1, C(3, 1)}});
    put_hand(1, C(5, 3), C(1, 3), C(4, 3));
    put_hand(0, C(8, 2), C(9, 2), C(2, 2));
    const Card pool[] = {C(4, 0), C(4, 1), C(4, 2), C(7, 1), C(9, 1), C(2, 0),
                         C(6, 3), C(6, 1), C(1, 0), C(3, 0), C(5, 0), C(10, 0)};
    capture_all_but_held();
    game.next_card = DECK_SIZE - 12;
    for (int i = 0; i < 12; i++) {
        game.deck[game.next_card + i] = pool[i];
        game.captured[index_of(pool[i])] = 0;
    }
    reset_seen_moves();
    MoveChoice take_king{0, TableTake{}, MOVE_HAND_CARD};
    take_king.take.slots[take_king.take.count++] = 0;
    ASSERT_TRUE(play_move(1, take_king));
    ASSERT_TRUE(play_move(0, laid(0)));
    ASSERT_TRUE(play_move(1, laid(1)));
}

MoveTable table_for_seat0(uint32_t strays)
{
    PlayerView view;
    build_player_view(0, &view);
    SeatModel model;
    model_seats(view, &seen_moves, model);
    model.strays = strays;
    MoveTable table{};
    begin_move_table(table, view, seen_moves, model);
    while (!move_table_full(table))
        fill_move_table(table, 1000);
    return table;
}

TEST(MoveTable, ACardThatWouldHaveSweptIsUnlikelyAndItsValueSharesOneCheck)
{
    ace_laid_where_a_four_sweeps(2);
    const MoveTable table = table_for_seat0(1u << 1);
    ASSERT_EQ(table.move, 1);
    // The unseen cards: the twelve of the deck and the four of clubs in seat 1's hand. Six are coins;
    // of the others the fours are one check, the sixes one, the seven and the nine one each.
    EXPECT_EQ(table.count, 10);
    for (const Card four : {C(4, 0), C(4, 1), C(4, 2), C(4, 3)})
        EXPECT_EQ(table_kept(table, index_of(four)), TABLE_UNLIKE_KEPT) << four.suit;
    int likely = 0;
    for (const Card other : {C(7, 1), C(9, 1), C(2, 0), C(6, 3), C(6, 1), C(1, 0), C(3, 0), C(5, 0), C(10, 0)})
        likely += table_kept(table, index_of(other)) == 256;
    EXPECT_GT(likely, 0);
    EXPECT_EQ(table_kept(table, index_of(C(6, 3))), table_kept(table, index_of(C(6, 1))));
}

TEST(MoveTable, NoTableWhereItCouldSayNothing)
{
    ace_laid_where_a_four_sweeps(2);
    EXPECT_EQ(table_for_seat0(0).move, -1) << "a seat that never strayed from the rules' choice";
    // After seat 1's first move two of its cards are unknown.
    seen_moves.count = 1;
    EXPECT_EQ(table_for_seat0(1u << 1).move, -1) << "two cards unknown";
    ace_laid_where_a_four_sweeps(3);
    EXPECT_EQ(table_for_seat0(1u << 1).move, -1) << "three players";
}

}  // namespace
