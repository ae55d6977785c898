// The player's records in the play directory's tolvanda.rec: per level and player count, the matches
// played, won, lost and abandoned, the points made and conceded, the sweeps and the runs of wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/options.h"
#include "game/state.h"

struct RecordLine {
    int32_t played;  // won + lost + abandoned
    int32_t won;
    int32_t lost;
    int32_t abandoned;        // replaced by a new match before its end
    int32_t points_made;      // the human's side's, over the matches played to their end
    int32_t points_conceded;  // every other side's
    int32_t sweeps;           // the human's own
    int32_t best_run;         // of wins in a row
    int32_t current_run;      // a loss or an abandoned match ends it
};

enum { MAX_RECORD_LEVELS = MAX_OPTION_VALUES, RECORD_PLAYER_COUNTS = 3 };

struct Records {
    RecordLine lines[MAX_RECORD_LEVELS][RECORD_PLAYER_COUNTS];  // [index of the level in the table][player_count - 2]
};

// The levels the records count: every value of the table's level option, in its order.
int record_levels(void);

extern Records records;
extern std::string records_path;  // "tolvanda.rec" in the play directory

// The line of these settings; a level the table lacks has a line of its own that no file or screen holds.
RecordLine &record_line(const MatchSettings &rules);
// The levels the records show and keep: up to the last one ever played, never fewer than the first
// program's two.
int levels_in_use(const Records &from);
// Counts a match played to its end with these settings and final state (sheet 0 is the human's side).
void count_finished_match(const MatchSettings &rules, const GameState &state);
// Counts a match replaced by a new one before its end.
void count_abandoned_match(const MatchSettings &rules);

// The file's bytes for records, and their checked reading (false with *error naming the fault). The
// file holds a block of lines per level, so its length tells how many levels it holds: from the first
// program's two up to record_levels(); the levels an older file lacks read as never played, and the
// levels after the last one played are left out of the file, as an older game would write it.
std::vector<uint8_t> encode_records(const Records &from);
bool decode_records(const uint8_t *bytes, size_t size, Records *out, std::string *error);
// Reads the file at start; a bad one is moved aside to tolvanda.rec.bad with one line on stderr, and
// the counting starts again from nothing.
void load_records(void);
// Writes the file whole; false (the old file kept) when it cannot.
bool save_records(void);
// Sets the records above back to their program-start values.
void reset_records(void);
