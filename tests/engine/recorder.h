// Test helpers: a recorder bound to the engine's outputs, and cards written as "06" (suit, rank).
#pragma once

#include <string>
#include <vector>

#include "game/achievement_ids.h"
#include "game/output.h"
#include "game/rules.h"
#include "game/state.h"

// Every output of the engine as one line: "report id", "match_over", "event <KIND> player", and what the
// rules stopped to show, "display <KIND> frames" with the player it names, if any.
extern std::vector<std::string> recorded;

// The line of a display: "display NEW_HAND 150", "display WINNER 150 1".
std::string display_line(const Display &display);
// Records first unless it shows nothing, then calls rule again, recording each display, until it has
// nothing more to show: the rules as a screen plays them.
void play_recorded(Display first, Display (*rule)(void));

// Resets the game and the outputs, and binds the recorder.
void reset_all_and_record(void);
// The line of a report of achievement id.
std::string report_line(int id);
// Only the lines that start with prefix, in order.
std::vector<std::string> recorded_with(const std::string &prefix);

Card card_of(const char *text);
// Empties table and hands, then fills table slots 0.. and player 0's hand slots 0.. from lists like "06 39".
void set_table(const char *cards);
void set_hand(int player, const char *cards);
