// Positions from real matches, taken as each move was announced (decided, not yet made): for measuring
// what a searching player's move costs and for testing what it chooses.
#pragma once

#include <cstdlib>
#include <vector>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/rules.h"
#include "game/seen_moves.h"
#include "tools/sim/play_loop.h"

struct MatchPosition {
    GameState state;
    MatchSettings match;
    int mover;
    SeenMoves seen;  // what the seats had seen played this hand
};

inline std::vector<MatchPosition> &kept_positions()
{
    static std::vector<MatchPosition> positions;
    return positions;
}

// The move's position, the human's taps' marks taken off the table.
inline void keep_match_position(const MoveEvent *event)
{
    if (event->kind != EVENT_CAPTURE && event->kind != EVENT_LAY)
        return;
    MatchPosition position{game, settings, event->player, seen_moves};
    for (Card &card : position.state.table)
        card.marked = 0;
    kept_positions().push_back(position);
}

// At least count positions, every move of every seat in Normal matches to 21 of two, three and four players in turn,
// seeded from 1.
inline std::vector<MatchPosition> match_positions(size_t count)
{
    kept_positions().clear();
    reset_game_state();
    reset_ai_state();
    reset_engine_output();
    engine_output.move_event = keep_match_position;
    seat_computer_players(&normal_player);
    for (unsigned seed = 1; kept_positions().size() < count; seed++) {
        settings = MatchSettings{static_cast<int32_t>(2 + seed % 3), 21, static_cast<int32_t>(seed / 3 % 2),
                                 LEVEL_NORMAL};
        seed_dice(seed);
        play_match(SEAT0_NORMAL);
    }
    reset_engine_output();
    return kept_positions();
}
