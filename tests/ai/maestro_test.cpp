// The Maestro player: hidden cards never sway it, the slices it is asked in never change its choice, a
// plain win is taken, and its exact search agrees with plain minimax on small two-player endings.
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ai/exact_search.h"
#include "ai/maestro.h"
#include "game/dice.h"
#include "game/rules.h"
#include "tests/ai/match_positions.h"
#include "tests/ai/position_builder.h"
#include "tests/ai/random_position.h"
#include "tools/sim/play_loop.h"

namespace {

// Every move of a short match of each player count, Maestro at seat 1 and seat 0 against Experto.
const std::vector<MatchPosition> &match_positions()
{
    static const std::vector<MatchPosition> taken = positions_of_matches(LEVEL_MAESTRO, &expert_player, &maestro_player,
                                                                         SEAT0_MAESTRO, 700);
    return taken;
}

TEST(Maestro, HiddenCardsNeverChangeTheChoice)
{
    std::mt19937 rng(5);
    const std::vector<MatchPosition> &positions = match_positions();
    int hidden_differences = 0, tabled = 0;
    // Every third move keeps the test short; they still span every player count and both searches.
    for (size_t i = 0; i < positions.size(); i += 3) {
        restore(positions[i]);
        const int mover = positions[i].mover;
        MoveChoice move;
        TableTake steal;
        maestro_player.choose_move(mover, &move);
        tabled += maestro_search.table.move >= 0;
        const bool steals = maestro_player.choose_steal(mover, &steal);
        ASSERT_GE(move.hand_slot, 0);
        ASSERT_TRUE(is_occupied(game.hands[mover][move.hand_slot]));

        const GameState seen = game;
        shuffle_hidden(mover, rng);
        hidden_differences += memcmp(&seen, &game, sizeof game) != 0;
        MoveChoice move_again;
        TableTake steal_again;
        maestro_player.choose_move(mover, &move_again);
        ASSERT_EQ(maestro_player.choose_steal(mover, &steal_again), steals) << "move " << i;
        EXPECT_EQ(move_again.hand_slot, move.hand_slot) << "move " << i;
        EXPECT_TRUE(same_take(move_again.take, move.take)) << "move " << i;
        if (steals) {
            EXPECT_TRUE(same_take(steal_again, steal)) << "move " << i;
        }
    }
    EXPECT_GT(hidden_differences, 0);
    EXPECT_GT(tabled, 0) << "some moves must have asked Experto about the other seat's";
}

// Thinks through the decision begun, slice units at a time; the totals it reached, and the choice.
struct Thought {
    int64_t totals[MAX_ROOT];
    bool steals;
    TableTake steal;
    MoveChoice move;
};

Thought think_in_slices(const PlayerView &view, bool steal, int slice, const SeenMoves *seen = nullptr)
{
    maestro_begin(view, steal, seen);
    int slices = 0;
    while (!maestro_think(slice))
        slices++;
    EXPECT_LT(slices, 1 << 20);
    Thought thought{};
    std::copy(maestro_search.totals, maestro_search.totals + MAX_ROOT, thought.totals);
    if (steal)
        thought.steals = maestro_steal_result(&thought.steal);
    else
        maestro_move_result(&thought.move);
    return thought;
}

TEST(Maestro, TheSlicesNeverChangeTheChoice)
{
    std::mt19937 rng(23);
    int exact = 0;
    for (int i = 0; i < 90; i++) {
        const int mover = random_position(rng, PositionShape{static_cast<int>(rng() % 12), i % 3 == 0});
        settings.target_points = 21;
        PlayerView view;
        build_player_view(mover, &view);
        for (const bool steal : {false, true}) {
            const Thought whole = think_in_slices(view, steal, 1 << 30);
            exact += maestro_search.exact;
            for (const int slice : {1, 37}) {
                const Thought sliced = think_in_slices(view, steal, slice);
                EXPECT_TRUE(std::equal(whole.totals, whole.totals + MAX_ROOT, sliced.totals)) << i << " " << slice;
                EXPECT_EQ(sliced.steals, whole.steals) << i;
                EXPECT_TRUE(same_take(sliced.steal, whole.steal)) << i;
                EXPECT_EQ(sliced.move.hand_slot, whole.move.hand_slot) << i;
                EXPECT_TRUE(same_take(sliced.move.take, whole.move.take)) << i;
            }
        }
    }
    EXPECT_GT(exact, 0) << "some positions must have been searched exactly";
}

// The same for the two-player moves of matches against Experto, where Maestro first asks Experto what
// the other seat's latest move says: the table and the choice come out the same however it is sliced.
TEST(Maestro, TheSlicesNeverChangeWhatTheTableSaysNorTheChoice)
{
    const std::vector<MatchPosition> &positions = match_positions();
    int tabled = 0;
    for (size_t i = 0; i < positions.size() && tabled < 8; i++) {
        if (positions[i].match.player_count != 2)
            continue;
        restore(positions[i]);
        PlayerView view;
        build_player_view(positions[i].mover, &view);
        const Thought whole = think_in_slices(view, false, 1 << 30, &seen_moves);
        if (maestro_search.table.move < 0)
            continue;
        tabled++;
        const MoveTable table = maestro_search.table;
        for (const int slice : {1, 37}) {
            const Thought sliced = think_in_slices(view, false, slice, &seen_moves);
            EXPECT_TRUE(std::equal(table.kept, table.kept + DECK_SIZE, maestro_search.table.kept)) << i;
            EXPECT_TRUE(std::equal(whole.totals, whole.totals + MAX_ROOT, sliced.totals)) << i << " " << slice;
            EXPECT_EQ(sliced.move.hand_slot, whole.move.hand_slot) << i;
            EXPECT_TRUE(same_take(sliced.move.take, whole.move.take)) << i;
        }
    }
    EXPECT_EQ(tabled, 8);
}

// With the deck spent the one deal there is puts every card where it is, so no table is built even where
// the other seat's latest move would have one.
TEST(Maestro, TheExactLastRoundAsksExpertoNothing)
{
    const std::vector<MatchPosition> &positions = match_positions();
    int would_ask = 0;
    for (const MatchPosition &position : positions) {
        if (position.match.player_count != 2)
            continue;
        restore(position);
        PlayerView view;
        build_player_view(position.mover, &view);
        maestro_begin(view, false, &seen_moves);
        if (!maestro_search.exact)
            continue;
        EXPECT_LT(maestro_search.table.move, 0);
        MoveTable table{};
        begin_move_table(table, view, seen_moves, maestro_search.model);
        would_ask += table.move >= 0;
    }
    EXPECT_GT(would_ask, 0);
}

// The last round of a two-player hand: up to three cards in each hand and a few on the table, the rest
// captured by either side; the mover's seat to move.
int random_last_round(std::mt19937 &rng)
{
    clear_position(2);
    settings.target_points = 21;
    settings.rule_set = static_cast<int>(rng() % 2);
    std::vector<Card> cards;
    for (int suit = 0; suit < 4; suit++)
        for (int value = 1; value <= 10; value++)
            cards.push_back(C(value, suit));
    std::shuffle(cards.begin(), cards.end(), rng);
    size_t next = 0;
    const int table = 1 + static_cast<int>(rng() % 5);
    for (int placed = 0; placed < table;) {
        Card &slot = game.table[rng() % TABLE_SLOTS];
        if (!is_occupied(slot)) {
            slot = cards[next++];
            placed++;
        }
    }
    const int mover = static_cast<int>(rng() % 2);
    const int held = 2 + static_cast<int>(rng() % 2);
    for (int k = 0; k < held; k++)
        game.hands[mover][k] = cards[next++];
    for (int k = 0; k < held - static_cast<int>(rng() % 2); k++)
        game.hands[1 - mover][k] = cards[next++];
    while (next < cards.size())
        credit_card(static_cast<int>(rng() % 2), cards[next++]);
    for (int p = 0; p < 2; p++)
        game.sheets[p].points = static_cast<int>(rng() % 21);
    game.next_card = DECK_SIZE;
    game.current_player = mover;
    return mover;
}

// A random last round as its mover sees it (view) and as the other seat does (other), the one deal there
// is in g, and the mover's candidates; false when it has no choice to make.
bool last_round_choice(std::mt19937 &rng, PlayerView &view, PlayerView &other, Playout &g, CandidateList &list)
{
    build_player_view(random_last_round(rng), &view);
    Root root;
    build_root(view, root);
    g = root.base;
    Random deal{1};
    deal_unseen(view, root, g, deal);
    other = view;
    other.player = 1 - view.player;
    return list_move_candidates(g.at, view.player, list) && list.count >= 2;
}

// With every card known, a seat that searches its moves as Experto does makes the move whose play-outs
// by the rules' player are best for it: the move the exact search expects of a seat that strays from
// the rules' player.
TEST(Maestro, ExpectsExpertosOwnMoveInTheLastRound)
{
    std::mt19937 rng(17);
    int asked = 0, same = 0;
    for (int i = 0; i < 200; i++) {
        PlayerView view, other;
        Playout g;
        CandidateList list;
        if (!last_round_choice(rng, view, other, g, list))
            continue;
        ExactSearch search{&other, 1000, 0, Random{3}, 0};
        const Candidate &expected = list.items[predicted_move(search, g, list)];
        EXPECT_EQ(search.nodes, list.count * PREDICT_DRAWS * PREDICT_PLAYOUT_NODES);
        EXPECT_EQ(search.nodes_left, 1000 - search.nodes);
        MoveChoice choice;
        expert_choose_move_from(view, &choice);
        TableTake take;
        to_take(expected.slots, &take);
        asked++;
        same += choice.hand_slot == expected.hand_slot && choice.take.count == take.count &&
                std::equal(take.slots, take.slots + take.count, choice.take.slots);
    }
    ASSERT_GT(asked, 100);
    EXPECT_GE(same * 10, asked * 9) << same << " of " << asked;
}

// What one play-out by the rules' player says the mover makes: the candidate it leaves other's side least.
int one_playout_move(const PlayerView &other, const Playout &g, const CandidateList &list)
{
    int pick = -1, least = EXACT_INFINITY;
    for (int c = 0; c < list.count; c++) {
        Playout next = g;
        const Candidate &move = list.items[c];
        if (move.slots != 0)
            capture(next, g.to_move, move.hand_slot, move.slots);
        else if (!lay(next, g.to_move, move.hand_slot))
            continue;
        pass(next);
        Random draws{3};
        play_to_hand_end(next, draws);
        int points[MAX_PLAYERS];
        score_playout(next, points);
        if (outcome_value(other, points) < least) {
            least = outcome_value(other, points);
            pick = c;
        }
    }
    return pick;
}

// Where the rules' player's random lays decide, one play-out misleads: there the four of a prediction
// mostly pick Experto's card where the one does not.
TEST(Maestro, PredictsOverSeveralPlayOutsWhereTheRandomLaysDecide)
{
    std::mt19937 rng(17);
    int differ = 0, four_right = 0, one_right = 0;
    for (int i = 0; i < 3000; i++) {
        PlayerView view, other;
        Playout g;
        CandidateList list;
        if (!last_round_choice(rng, view, other, g, list))
            continue;
        ExactSearch search{&other, 1000, 0, Random{3}, 0};
        const int four = predicted_move(search, g, list), one = one_playout_move(other, g, list);
        if (four == one)
            continue;
        MoveChoice choice;
        expert_choose_move_from(view, &choice);
        differ++;
        four_right += choice.hand_slot == list.items[four].hand_slot;
        one_right += choice.hand_slot == list.items[one].hand_slot;
    }
    ASSERT_GT(differ, 5);
    EXPECT_GT(four_right, 2 * one_right) << four_right << " against " << one_right << " of " << differ;
}

// The last round of a two-player hand with every other card captured: the other hand is known. Taking
// the seven of coins wins the match; leaving it lets the other draw level.
TEST(Maestro, TakesTheWinningPoints)
{
    clear_position(2);
    put_table({{0, C(7, 0)}, {1, C(2, 1)}, {2, C(6, 2)}});
    put_hand(1, C(8, 1), C(5, 3), C(7, 2));
    put_hand(0, C(8, 2), C(3, 2), C(10, 3));
    capture_all_but_held();
    game.sheets[1].points = 19;
    game.sheets[0].points = 18;
    settings.target_points = 21;
    game.next_card = DECK_SIZE;
    game.current_player = 1;
    MoveChoice choice;
    maestro_player.choose_move(1, &choice);
    EXPECT_EQ(choice.hand_slot, 0);
    EXPECT_EQ(std::vector<int>(choice.take.slots, choice.take.slots + choice.take.count), std::vector<int>{0});
}

// Plain minimax over the same moves, every node searched: the oracle of the exact search.
int minimax(const PlayerView &view, const Playout &g, bool may_steal)
{
    Playout at = g;
    bool empty = true;
    for (int card : at.at.hands[at.to_move])
        empty = empty && card == NO_CARD;
    if (empty && at.at.deck_left > 0)
        deal_playout_round(at);
    if (may_steal)
        greedy_steal(at, at.to_move);
    CandidateList list;
    const bool maximise = side_of(at.to_move, 2) == side_of(view.player, 2);
    int best = maximise ? -EXACT_INFINITY : EXACT_INFINITY;
    if (list_move_candidates(at.at, at.to_move, list))
        for (int c = 0; c < list.count; c++) {
            Playout next = at;
            const Candidate &move = list.items[c];
            if (move.slots != 0)
                capture(next, at.to_move, move.hand_slot, move.slots);
            else if (!lay(next, at.to_move, move.hand_slot))
                continue;
            pass(next);
            const int value = minimax(view, next, true);
            best = maximise ? std::max(best, value) : std::min(best, value);
        }
    if (best == EXACT_INFINITY || best == -EXACT_INFINITY) {
        int points[MAX_PLAYERS];
        score_playout(at, points);
        return outcome_value(view, points);
    }
    return best;
}

// A two-player ending: a few cards on the table, up to two in each hand, and at times one more round of
// two each in the deck; the rest credited to the sheets.
void random_ending(std::mt19937 &rng, Playout &g, PlayerView &view)
{
    int cards[DECK_SIZE];
    for (int i = 0; i < DECK_SIZE; i++)
        cards[i] = i;
    std::shuffle(cards, cards + DECK_SIZE, rng);
    int next = 0;
    g = Playout{};
    view = PlayerView{};
    g.at.players = 2;
    g.rule_set = static_cast<int>(rng() % 3);
    for (auto &hand : g.at.hands)
        for (int8_t &card : hand)
            card = NO_CARD;
    for (int8_t &card : g.at.table)
        card = NO_CARD;
    const int table = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < table; i++)
        g.at.table[rng() % TABLE_SLOTS] = static_cast<int8_t>(cards[next++]);
    hold_table(g.at);
    g.to_move = static_cast<int>(rng() % 2);
    const int held = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < held; k++)
        g.at.hands[g.to_move][k] = static_cast<int8_t>(cards[next++]);
    const int other_held = held - static_cast<int>(rng() % 2);
    for (int k = 0; k < other_held; k++)
        g.at.hands[1 - g.to_move][k] = static_cast<int8_t>(cards[next++]);
    if (other_held == held && rng() % 2 == 0) {
        for (int k = 0; k < 4; k++)
            g.deck[g.at.deck_left++] = static_cast<int8_t>(cards[next++]);
    }
    g.at.last_laid_slot = NO_SLOT;
    g.at.last_capturer = static_cast<int>(rng() % 2);
    while (next < DECK_SIZE)
        credit_sheet(g.at.sheets[rng() % 2], cards[next++]);
    for (int p = 0; p < 2; p++)
        g.at.sheets[p].points = static_cast<int>(rng() % 21);
    view.player = g.to_move;
    view.player_count = 2;
    view.target_points = 21;
    for (int p = 0; p < MAX_PLAYERS; p++)
        view.sheets[p] = g.at.sheets[p];
}

TEST(Maestro, ExactSearchAgreesWithMinimaxAndStopsWhereItsBudgetEnds)
{
    std::mt19937 rng(41);
    int cut_short = 0;
    for (int i = 0; i < 300; i++) {
        Playout g;
        PlayerView view;
        random_ending(rng, g, view);
        const int value = minimax(view, g, true);
        ExactSearch whole{&view, 1 << 30, 0, Random{1}, 0};
        ASSERT_EQ(exact_value(whole, g, true, -EXACT_INFINITY, EXACT_INFINITY), value) << i;
        // A window around the value gives it; one above it gives a bound at or below the window.
        ExactSearch windowed{&view, 1 << 30, 0, Random{1}, 0};
        EXPECT_EQ(exact_value(windowed, g, true, value - 1, value + 1), value) << i;
        ExactSearch above{&view, 1 << 30, 0, Random{1}, 0};
        EXPECT_LE(exact_value(above, g, true, value + 5, value + 9), value + 5) << i;
        // Cut short, the answer is the same on every run, and no more nodes are spent than allowed.
        const int budget = whole.nodes / 2;
        ExactSearch first{&view, budget, 0, Random{7}, 0};
        ExactSearch second{&view, budget, 0, Random{7}, 0};
        EXPECT_EQ(exact_value(first, g, true, -EXACT_INFINITY, EXACT_INFINITY),
                  exact_value(second, g, true, -EXACT_INFINITY, EXACT_INFINITY))
            << i;
        EXPECT_LE(first.nodes, budget) << i;
        cut_short += budget > 0;
        // Expecting the other seat's searched move, its play-outs are spent from the same nodes.
        ExactSearch expecting{&view, budget, 0, Random{7}, 0};
        expecting.predicted = 1u << (1 - view.player);
        exact_value(expecting, g, true, -EXACT_INFINITY, EXACT_INFINITY);
        EXPECT_LE(expecting.nodes, budget) << i;
    }
    EXPECT_GT(cut_short, 100);
}

}  // namespace
