// The computer players: they only choose (steal, capture search, discard); the rules carry out the choice.
#pragma once

#include "game/players.h"
#include "game/state.h"

enum { MAX_CANDIDATES = 100 };

struct CaptureCandidate {
    int32_t valid;  // 1 recorded, 0 cleared
    int32_t hand_slot;
    int32_t selection[TABLE_SLOTS];  // flags over table_list; the first table_list_count count
    int32_t score;
    int32_t takes_seven_of_coins;
};

// Working storage, rebuilt by every search.
extern Card table_list[TABLE_SLOTS];  // occupied table slots in slot order, gaps closed
extern int table_list_count;
extern int32_t selection[TABLE_SLOTS];  // the current combination over table_list
extern CaptureCandidate candidates[MAX_CANDIDATES];
extern int candidate_count;
extern int best_candidate;  // -1 when the last search found none

// Sets the working storage back to its program-start values.
void reset_ai_state(void);

// capture_search.cpp: the searches of ai/position.h over the game as it stands.
bool find_steal(void);
bool find_best_capture(int player);
// The table slots of the current selection, as the last search left it.
void take_of_selection(TableTake *take);

// normal_player.cpp: the rules' own computer player.
extern const ComputerPlayer normal_player;

// discard.cpp, the game's side of the cascade in ai/position.h: each rule returns a hand slot or -1;
// choose_discard an occupied slot, drawing the random pick from the game's dice, or -1 for an empty hand.
int choose_discard(int player);
int discard_low_sum(int player);
int discard_over_fifteen(int player);
int discard_odd_value(int player);
