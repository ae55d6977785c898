// Maestro's model of the other seats: a seen move is judged against the rules' player's own choice, a
// seat counts as playing so only after three whole rounds of such moves, and a deal that gives such a seat
// a hand it would have played otherwise this round is told apart.
#include <vector>

#include <gtest/gtest.h>

#include "ai/seat_model.h"
#include "game/dice.h"
#include "game/rules.h"
#include "game/seen_moves.h"
#include "tests/ai/match_positions.h"
#include "tests/ai/position_builder.h"

namespace {

MoveChoice laid(int slot)
{
    return MoveChoice{slot, TableTake{}, MOVE_HAND_CARD};
}

MoveChoice captured(int slot, std::initializer_list<int> table_slots)
{
    MoveChoice move{slot, TableTake{}, MOVE_HAND_CARD};
    for (int s : table_slots)
        move.take.slots[move.take.count++] = s;
    return move;
}

int8_t index_of(const Card &card)
{
    return static_cast<int8_t>(is_occupied(card) ? card_index(card) : NO_CARD);
}

TEST(SeatModel, AMoveIsTheRulesPlayersWhenItIsTheChoiceTheyMake)
{
    const struct {
        const char *name;
        std::vector<TablePlace> table;
        Card hand[HAND_SLOTS];
        MoveChoice move;
        bool rules;
        bool last_play = false;  // the deck spent, seat 0 holding one card: the king is kept for the last play
    } cases[] = {
        {"a capture laid instead", {{0, C(5, 1)}}, {C(10, 1), C(2, 2), none()}, laid(1), false},
        {"the only capture", {{0, C(5, 1)}}, {C(10, 1), C(2, 2), none()}, captured(0, {0}), true},
        {"the lighter of two captures",
         {{0, C(5, 0)}, {1, C(5, 1)}},
         {C(10, 2), none(), none()},
         captured(0, {1}),
         false},
        {"the heavier, the coin", {{0, C(5, 0)}, {1, C(5, 1)}}, {C(10, 2), none(), none()}, captured(0, {0}), true},
        // Over fifteen with the king: the cascade lays the king, not the two.
        {"a lay the cascade would not pick", {{0, C(10, 3)}}, {C(10, 1), C(2, 1), none()}, laid(1), false},
        {"the cascade's lay", {{0, C(10, 3)}}, {C(10, 1), C(2, 1), none()}, laid(0), true},
        // Nothing in the cascade applies: the random pick may lay either card.
        {"a lay left to chance", {{0, C(2, 3)}}, {C(4, 1), C(6, 1), none()}, laid(1), true},
        // The low sum would lay the three; the last play lays the king, for the leftovers.
        {"the low sum's lay before the last play", {{0, C(1, 3)}}, {C(10, 1), C(3, 1), none()}, laid(1), true},
        {"the low sum's lay at the last play", {{0, C(1, 3)}}, {C(10, 1), C(3, 1), none()}, laid(1), false, true},
        {"the king at the last play", {{0, C(1, 3)}}, {C(10, 1), C(3, 1), none()}, laid(0), true, true},
    };
    for (const auto &c : cases) {
        clear_position(2);
        for (const TablePlace &place : c.table)
            game.table[place.slot] = place.card;
        put_hand(1, c.hand[0], c.hand[1], c.hand[2]);
        if (c.last_play) {
            put_hand(0, C(3, 2), none(), none());
            game.next_card = DECK_SIZE;
        }
        const int8_t hand[HAND_SLOTS] = {index_of(c.hand[0]), index_of(c.hand[1]), index_of(c.hand[2])};
        ASSERT_TRUE(play_move(1, c.move)) << c.name;
        ASSERT_EQ(seen_moves.count, 1) << c.name;
        EXPECT_EQ(rules_choice(seen_moves.moves[0], hand, 2), c.rules) << c.name;
    }
}

// A two-player match to 21, the rules' player at seat 1, and seat 0 playing by seat0: every position of
// seat 1's moves, with what seat 1 had seen.
std::vector<MatchPosition> seat1_positions(Seat0Policy seat0)
{
    std::vector<MatchPosition> kept;
    kept_positions().clear();
    reset_game_state();
    reset_ai_state();
    reset_engine_output();
    engine_output.move_event = keep_match_position;
    settings = MatchSettings{2, 21, RULES_SIMPLE, LEVEL_NORMAL};
    seat_computer_players(&normal_player);
    seed_dice(77);
    play_match(seat0);
    reset_engine_output();
    for (const MatchPosition &position : kept_positions())
        if (position.mover == 1)
            kept.push_back(position);
    return kept;
}

TEST(SeatModel, ASeatIsTakenForTheRulesPlayerOnlyAfterThreeWholeRoundsOfItsChoices)
{
    const struct {
        const char *name;
        Seat0Policy seat0;
        bool rules;
    } seats[] = {{"the rules' player", SEAT0_CAPTURE, true}, {"a seat that only lays", SEAT0_LAY, false}};
    for (const auto &seat : seats) {
        int modelled = 0, late = 0;
        for (const MatchPosition &position : seat1_positions(seat.seat0)) {
            restore(position);
            PlayerView view;
            build_player_view(1, &view);
            SeatModel model;
            model_seats(view, &seen_moves, model);
            EXPECT_EQ(model.rules_like & 2u, 0u) << "the viewer's own seat";
            // Seat 0 has played three whole rounds of the hand from the fourth round on.
            const bool fourth_round = view.deck_left <= DECK_SIZE - 4 - 4 * 2 * 3;
            if (!fourth_round) {
                EXPECT_EQ(model.rules_like, 0u) << seat.name << ", deck " << view.deck_left;
                continue;
            }
            late++;
            modelled += model.rules_like == 1u;
        }
        ASSERT_GT(late, 20) << seat.name;
        // A seat that only lays is found out once it has laid where it could capture.
        if (seat.rules)
            EXPECT_EQ(modelled, late) << seat.name;
        else
            EXPECT_LT(modelled, late / 4) << seat.name;
    }
}

TEST(SeatModel, ADealIsAMisfitWhenARulesLikeSeatWouldHaveCapturedWhereItLaid)
{
    // Seat 1 laid the ace, the cascade's odd card, on a table of a five, holding two more cards.
    clear_position(2);
    game.table[0] = C(5, 1);
    put_hand(1, C(1, 2), C(2, 3), C(4, 3));
    ASSERT_TRUE(play_move(1, laid(0)));
    SeatModel model{};
    model.round[model.round_count++] = seen_moves.moves[0];
    Playout dealt{};
    dealt.at.players = 2;
    for (auto &hand : dealt.at.hands)
        for (int8_t &card : hand)
            card = NO_CARD;
    const struct {
        const char *name;
        uint32_t rules_like;
        Card left[2];  // the cards the deal gives seat 1 now
        Misfits misfits;
    } cases[] = {
        // A king would have taken the five.
        {"a king, the seat rules-like", 2u, {C(10, 0), C(4, 3)}, {1, 0, 1}},
        {"a king, the seat not", 0u, {C(10, 0), C(4, 3)}, {0, 1, 1}},
        {"no capture, and the cascade's lay", 2u, {C(2, 3), C(4, 3)}, {0, 0, 1}},
    };
    for (const auto &c : cases) {
        model.rules_like = c.rules_like;
        dealt.at.hands[1][0] = index_of(c.left[0]);
        dealt.at.hands[1][1] = index_of(c.left[1]);
        const Misfits misfits = deal_misfits(model, dealt);
        EXPECT_EQ(misfits.rules_like, c.misfits.rules_like) << c.name;
        EXPECT_EQ(misfits.others, c.misfits.others) << c.name;
        EXPECT_EQ(misfits.checked, c.misfits.checked) << c.name;
    }
}

}  // namespace
