// What an Experto move costs at a position of tools/sim/match_positions.h.
#pragma once

#include "ai/expert.h"
#include "tools/sim/match_positions.h"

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
