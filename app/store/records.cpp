// The records: counted at a match's end or abandonment, written whole, read back checked.
#include "app/store/records.h"

#include "app/device/whole_file.h"
#include "game/bytes.h"
#include "game/envelope.h"
#include "game/rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

Records records;
std::string records_path = "tolvanda.rec";

enum {
    RECORDS_VERSION = 1,
    FIELDS = sizeof(RecordLine) / sizeof(int32_t),
    LEVEL_BYTES = RECORD_PLAYER_COUNTS * FIELDS * 4,
    FIRST_FILE_LEVELS = 2,  // Normal and Experto: the fewest a file holds
    MAX_READ = 4096,        // more is surely no records file, and is refused as one too long
};
static const char magic[] = "TOLVANDA RECORDS\n";

// The envelope of a file of so many levels.
static Envelope envelope_of(int levels)
{
    return {magic, RECORDS_VERSION, RECORDS_VERSION, "records file", static_cast<size_t>(levels) * LEVEL_BYTES};
}

int record_levels(void)
{
    return match_options[OPTION_LEVEL].value_count;
}

RecordLine &record_line(const MatchSettings &rules)
{
    static RecordLine uncounted;
    const int level = option_index_in(match_options[OPTION_LEVEL], rules);
    if (level < 0) {
        uncounted = RecordLine{};
        return uncounted;
    }
    int players = rules.player_count - 2;
    if (players < 0 || players >= RECORD_PLAYER_COUNTS)
        players = 0;
    return records.lines[level][players];
}

// Counts grow by saturating, so that a counter at its limit stays there rather than turning negative.
static void add_to(int32_t &counter, int64_t amount)
{
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    counter = static_cast<int32_t>(sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                             : sum);
}

void count_finished_match(const MatchSettings &rules, const GameState &state)
{
    const int n = rules.player_count;
    const int sides = n == 4 ? 2 : n;
    int totals[MAX_PLAYERS] = {};
    int conceded = 0;
    for (int side = 0; side < sides; side++) {
        totals[side] = state.sheets[side].points;
        if (side != 0)
            conceded += totals[side];
    }
    const bool won = match_winner(totals, sides, rules.target_points) == 0;
    RecordLine &line = record_line(rules);
    add_to(line.played, 1);
    add_to(won ? line.won : line.lost, 1);
    add_to(line.points_made, totals[0]);
    add_to(line.points_conceded, conceded);
    add_to(line.sweeps, state.match_sweeps);
    line.current_run = won ? line.current_run + (line.current_run < std::numeric_limits<int32_t>::max()) : 0;
    if (line.current_run > line.best_run)
        line.best_run = line.current_run;
}

void count_abandoned_match(const MatchSettings &rules)
{
    RecordLine &line = record_line(rules);
    add_to(line.played, 1);
    add_to(line.abandoned, 1);
    line.current_run = 0;
}

static bool never_played(const RecordLine &line)
{
    const RecordLine none{};
    return std::memcmp(&line, &none, sizeof line) == 0;
}

// Up to the last level ever played, and never fewer than the first program's: so a file of a player who
// never tried a newer level stays as an older game wrote it, and reads there, and the screen is as it was.
int levels_in_use(const Records &from)
{
    int levels = record_levels();
    while (levels > FIRST_FILE_LEVELS) {
        const RecordLine *lines = from.lines[levels - 1];
        if (!std::all_of(lines, lines + RECORD_PLAYER_COUNTS, never_played))
            break;
        levels--;
    }
    return levels;
}

std::vector<uint8_t> encode_records(const Records &from)
{
    const int levels = levels_in_use(from);
    std::vector<uint8_t> out = open_envelope(envelope_of(levels));
    for (int level = 0; level < levels; level++)
        for (const RecordLine &line : from.lines[level]) {
            const int32_t values[FIELDS] = {line.played,    line.won,         line.lost,
                                            line.abandoned, line.points_made, line.points_conceded,
                                            line.sweeps,    line.best_run,    line.current_run};
            for (int32_t value : values)
                put_le32(out, static_cast<uint32_t>(value));
        }
    close_envelope(out);
    return out;
}

// The counts of a line agree: no negative count, the played ones split into won, lost and abandoned,
// and the current run within the best and the wins.
static bool line_is_sound(const RecordLine &line)
{
    const int32_t values[FIELDS] = {line.played,          line.won,    line.lost,     line.abandoned,  line.points_made,
                                    line.points_conceded, line.sweeps, line.best_run, line.current_run};
    for (int32_t value : values)
        if (value < 0)
            return false;
    const int64_t split = static_cast<int64_t>(line.won) + line.lost + line.abandoned;
    return split == line.played && line.current_run <= line.best_run && line.best_run <= line.won;
}

bool decode_records(const uint8_t *bytes, size_t size, Records *out, std::string *error)
{
    // The levels the length holds whole, within the ones a file can hold, so that a length between
    // them is named as a file cut short or too long.
    const size_t around = sizeof magic - 1 + 4 + 4;
    int levels = size > around ? static_cast<int>((size - around) / LEVEL_BYTES) : 0;
    levels = levels < FIRST_FILE_LEVELS ? FIRST_FILE_LEVELS : levels > record_levels() ? record_levels() : levels;
    const uint8_t *at;
    size_t body_size;
    if (!check_envelope(envelope_of(levels), bytes, size, &at, &body_size, error))
        return false;
    Records read{};
    for (int level = 0; level < levels; level++)
        for (RecordLine &line : read.lines[level]) {
            int32_t values[FIELDS];
            for (int32_t &value : values) {
                value = static_cast<int32_t>(get_le32(at));
                at += 4;
            }
            line = RecordLine{values[0], values[1], values[2], values[3], values[4],
                              values[5], values[6], values[7], values[8]};
            if (!line_is_sound(line)) {
                *error = "counts that disagree";
                return false;
            }
        }
    *out = read;
    return true;
}

void load_records(void)
{
    records = Records{};
    std::vector<unsigned char> bytes;
    if (!read_whole_file(records_path, bytes, MAX_READ)) {
        FILE *exists = fopen(records_path.c_str(), "rb");
        if (!exists)
            return;
        fclose(exists);
        bytes.clear();
    }
    std::string error;
    if (decode_records(bytes.data(), bytes.size(), &records, &error))
        return;
    fprintf(stderr, "tolvanda: %s refused: %s; moved aside to %s.bad, the counting starts again\n",
            records_path.c_str(), error.c_str(), records_path.c_str());
    rename(records_path.c_str(), (records_path + ".bad").c_str());
    records = Records{};
}

bool save_records(void)
{
    return replace_whole_file(records_path, encode_records(records));
}

void reset_records(void)
{
    records = Records{};
    records_path = "tolvanda.rec";
}
