// The Experto player: what a seated player knows of the match, and the look-ahead that chooses from it.
#pragma once

#include <cstdint>

#include "game/players.h"
#include "game/state.h"

// Everything a player at the table knows, and nothing it cannot see: cards are indexes suit * 10 + rank.
struct PlayerView {
    int32_t player;
    int32_t player_count;
    int32_t target_points;
    int32_t rule_set;
    int32_t hand[HAND_SLOTS];    // by hand slot; NO_CARD when empty
    int32_t table[TABLE_SLOTS];  // by table slot; NO_CARD when empty
    int32_t last_laid_slot;      // as in GameState
    int32_t unseen[DECK_SIZE];   // 1: not yet seen this hand, so in another hand or in the deck
    int32_t hand_counts[MAX_PLAYERS];
    int32_t deck_left;
    int32_t last_capturer;
    ScoreSheet sheets[MAX_PLAYERS];
};

// expert_view.cpp: the view of the player at seat player, taken from the game as it stands.
void build_player_view(int player, PlayerView *view);

// expert_search.cpp: the choices, from the view alone. The steal is one of the fifteens holding the card
// laid last (false when there is none); the move is a capture or a lay-down of one hand card.
bool expert_choose_steal_from(const PlayerView &view, TableTake *take);
void expert_choose_move_from(const PlayerView &view, MoveChoice *choice);
// The same choices thought a slice at a time, one search under way at once: begin with the view, think
// until true (each call plays out whole hands until it has spent work turns of them, or the search is
// over), then expert_chosen gives the choice, false when there is no steal or no card to play. How the
// work is sliced never changes the choice.
void expert_begin(const PlayerView &view, bool steal);
bool expert_think(int work);
bool expert_chosen(MoveChoice *choice);

// The Experto player at its seat: builds the view of that seat, then chooses. Also the coach's hint:
// expert_player.choose_move(0, &choice) on the human's turn gives the move Experto would make.
extern const ComputerPlayer expert_player;
// The computer player of a level: LEVEL_EXPERT is Experto, LEVEL_MAESTRO Maestro, anything else Normal.
const ComputerPlayer *level_player(int level);
