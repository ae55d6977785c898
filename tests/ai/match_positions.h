// The tests' matches for tools/sim/match_positions.h, and what the tests of the searching players do with
// their positions: put one back, compare takes, deal the hidden cards again.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/rules.h"
#include "tools/sim/match_positions.h"
#include "tools/sim/play_loop.h"

// One match to 11 of each player count from seed first_seed + players: level at settings, others at
// every seat but seat1 (null: others there too), seat 0 played by seat0; Normal seated again after.
inline std::vector<MatchPosition> positions_of_matches(int level, const ComputerPlayer *others,
                                                       const ComputerPlayer *seat1, Seat0Policy seat0,
                                                       unsigned first_seed)
{
    kept_positions().clear();
    for (int players = 2; players <= 4; players++) {
        reset_game_state();
        reset_ai_state();
        reset_engine_output();
        engine_output.move_event = keep_match_position;
        settings = MatchSettings{players, 11, players % 2, level};
        seat_computer_players(others);
        if (seat1 != nullptr)
            seat_players[1] = seat1;
        seed_dice(first_seed + players);
        play_match(seat0);
    }
    seat_computer_players(&normal_player);
    reset_engine_output();
    return kept_positions();
}

inline void restore(const MatchPosition &position)
{
    game = position.state;
    settings = position.match;
    seen_moves = position.seen;
}

inline bool same_take(const TableTake &a, const TableTake &b)
{
    return a.count == b.count && std::equal(a.slots, a.slots + a.count, b.slots);
}

// Deals the hidden cards (other hands, the deck's rest) again in another order, into the same places.
inline void shuffle_hidden(int mover, std::mt19937 &rng)
{
    std::vector<Card *> places;
    for (int i = game.next_card; i < DECK_SIZE; i++)
        places.push_back(&game.deck[i]);
    for (int p = 0; p < settings.player_count; p++)
        for (Card &card : game.hands[p])
            if (p != mover && is_occupied(card))
                places.push_back(&card);
    std::vector<Card> cards;
    for (Card *place : places)
        cards.push_back(*place);
    std::shuffle(cards.begin(), cards.end(), rng);
    for (size_t i = 0; i < places.size(); i++)
        *places[i] = cards[i];
}
