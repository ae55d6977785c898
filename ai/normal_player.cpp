// The rules' own computer player: the steal and capture searches, else the discard rules.
#include "ai/ai.h"

static bool choose_normal_steal(int, TableTake *take)
{
    if (!find_steal())
        return false;
    take_of_selection(take);
    return true;
}

static void choose_normal_move(int player, MoveChoice *choice)
{
    choice->take = TableTake{};
    if (find_best_capture(player)) {
        choice->hand_slot = candidates[best_candidate].hand_slot;
        take_of_selection(&choice->take);
        return;
    }
    choice->hand_slot = choose_discard(player);
}

const ComputerPlayer normal_player = {choose_normal_steal, choose_normal_move, nullptr, nullptr, nullptr};
