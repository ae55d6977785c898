// Positions from real matches: every move of every seat in Normal matches of each player count, taken
// as the move was announced (decided, not yet made), for measuring what an Experto move costs.
#pragma once

#include <cstdlib>
#include <vector>

#include "ai/ai.h"
#include "game/dice.h"
#include "game/output.h"
#include "game/rules.h"
#include "tools/sim/play_loop.h"

struct MatchPosition {
    GameState state;
    MatchSettings match;
    int mover;
};

inline std::vector<MatchPosition> &kept_positions()
{
    static std::vector<MatchPosition> positions;
    return positions;
}

inline void keep_match_position(const MoveEvent *event)
{
    if (event->kind != EVENT_CAPTURE && event->kind != EVENT_LAY)
        return;
    MatchPosition position{game, settings, event->player};
    for (Card &card : position.state.table)
        card.marked = 0;
    kept_positions().push_back(position);
}

// At least count positions, from matches to 21 of two, three and four players in turn, seeded from 1.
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

// One Experto move at the position: the steal it would make, then the hand card it would play.
inline int expert_move_at(const MatchPosition &position)
{
    game = position.state;
    settings = position.match;
    TableTake steal;
    MoveChoice move;
    const bool steals = expert_player.choose_steal(position.mover, &steal);
    expert_player.choose_move(position.mover, &move);
    return move.hand_slot + steals;
}
