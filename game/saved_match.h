// A match in progress as bytes: the format of the saved match, its writer and its checked reader. Pure:
// the game writes the bytes to its play directory, the simulator keeps them in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/dice.h"
#include "game/seen_moves.h"
#include "game/state.h"

// Version 2 holds every value of the table of options; version 3 adds the moves seen this hand, which
// Maestro reads. A match whose settings version 1 held (the values the first program knew: every rule set
// but the third, Normal and Experto) is still written as version 1, for that program, and anything else
// as version 3; version 2 is still read, with nothing seen.
enum { SAVED_MATCH_VERSION = 3, SEEN_MOVES_VERSION = 3, FIRST_SAVED_MATCH_VERSION = 1 };

// A decoded saved match, not yet put in play.
struct SavedMatch {
    GameState game;
    MatchSettings settings;
    Dice dice;
    SeenMoves seen;  // empty from a file older than version 3
    uint32_t version;
    std::vector<uint8_t> program_part;  // what the program keeps beside the rules (the game: its hint), as it wrote it
};

// The bytes of the match in play (game, settings and dice) with the program's own part: a magic line, the
// version (the oldest that holds the settings), the fields one by one lowest byte first, and a CRC-32 of
// everything before it.
std::vector<uint8_t> encode_saved_match(const std::vector<uint8_t> &program_part);
// Reads bytes of either version into *out; false with *error saying what is wrong (truncated, not a saved
// match, another version, damaged, or a match that cannot be) and *out unspecified. Touches nothing in play.
bool decode_saved_match(const uint8_t *bytes, size_t size, SavedMatch *out, std::string *error);
// Puts a decoded match in play: game, settings and the dice as they stood (the event checks too), the
// turn sequencer at the start of a step.
void restore_saved_match(const SavedMatch &saved);
