// The game's saved match: the rules' bytes from game/ with the game's own part (the coach's hint and
// the panel of counts), written whole at every checkpoint, checked whole when read.
#include "app/store/saved_game.h"

#include "app/device/whole_file.h"
#include "app/state/app_state.h"
#include "app/store/records.h"
#include "game/output.h"
#include "game/saved_match.h"

#include <cstdio>
#include <cstring>
#include <vector>

std::string saved_match_path = "tolvanda.sav";
int saved_match_ready = 0;

enum { MAX_SAVE_BYTES = 4096 };

static std::vector<uint8_t> written;  // what the file holds since the last write; empty = unknown

// What the bytes in written were made from, so that a checkpoint with nothing changed (every frame
// while the match waits for the human) encodes nothing. Copied and compared byte for byte.
static struct {
    bool valid;
    GameState game;
    MatchSettings settings;
    Dice dice;
    std::vector<uint8_t> program_part;
} encoded;
static int write_failed = 0;  // a failed write is told once, not at every checkpoint
static void (*rules_match_over)(void);

static ProgramPart own_part;  // handed over by bind_saved_match

// The game's part, checked as strictly as the rules'.
static bool read_program_part(const std::vector<uint8_t> &part, std::string *error)
{
    const bool sound = own_part.sound != nullptr && own_part.sound(part);
    if (!sound)
        *error = "damaged (the game's part)";
    return sound;
}

// Reads and checks the file; a bad one is moved aside and named on stderr. False when there is no
// sound match in it.
static bool read_saved_match(SavedMatch *saved)
{
    std::vector<unsigned char> bytes;
    if (!read_whole_file(saved_match_path, bytes, MAX_SAVE_BYTES)) {
        FILE *exists = fopen(saved_match_path.c_str(), "rb");
        if (!exists)
            return false;
        fclose(exists);
        bytes.clear();  // unreadable or too long: refused below like any damage
    }
    std::string error;
    if (decode_saved_match(bytes.data(), bytes.size(), saved, &error) && read_program_part(saved->program_part, &error))
        return true;
    fprintf(stderr, "tolvanda: %s refused: %s; moved aside to %s.bad\n", saved_match_path.c_str(), error.c_str(),
            saved_match_path.c_str());
    rename(saved_match_path.c_str(), (saved_match_path + ".bad").c_str());
    return false;
}

void look_for_saved_match(void)
{
    SavedMatch saved;
    saved_match_ready = read_saved_match(&saved);
    written.clear();
    encoded.valid = false;
}

static bool encoded_from_now(const std::vector<uint8_t> &part)
{
    return encoded.valid && encoded.program_part == part && encoded.dice.seed == dice.seed &&
           encoded.dice.draws == dice.draws && std::memcmp(&encoded.game, &game, sizeof game) == 0 &&
           std::memcmp(&encoded.settings, &settings, sizeof settings) == 0;
}

void save_match_now(void)
{
    const std::vector<uint8_t> part = own_part.take();
    if (encoded_from_now(part))
        return;
    const std::vector<uint8_t> bytes = encode_saved_match(part);
    if (bytes != written) {
        // A failed write leaves encoded as it was, so the next checkpoint tries again.
        if (!replace_whole_file(saved_match_path, bytes)) {
            if (!write_failed)
                fprintf(stderr, "tolvanda: %s cannot be written; the match goes on unsaved\n",
                        saved_match_path.c_str());
            write_failed = 1;
            return;
        }
        written = bytes;
        write_failed = 0;
        saved_match_ready = 1;
    }
    encoded.valid = true;
    std::memcpy(&encoded.game, &game, sizeof game);
    std::memcpy(&encoded.settings, &settings, sizeof settings);
    encoded.dice = dice;
    encoded.program_part = part;
}

bool resume_saved_match(void)
{
    SavedMatch saved;
    if (!read_saved_match(&saved)) {
        saved_match_ready = 0;
        return false;
    }
    restore_saved_match(saved);
    own_part.restore(saved.program_part);
    written = encode_saved_match(saved.program_part);
    encoded.valid = false;
    screen_mode = GAME_SCREEN;
    return true;
}

void forget_saved_match(void)
{
    remove(saved_match_path.c_str());
    saved_match_ready = 0;
    written.clear();
    encoded.valid = false;
}

// The match played to its end: counted in the records, and its file goes.
static void end_of_match(void)
{
    count_finished_match(settings, game);
    save_records();
    forget_saved_match();
    rules_match_over();
}

void abandon_saved_match(void)
{
    SavedMatch saved;
    if (read_saved_match(&saved)) {
        count_abandoned_match(saved.settings);
        save_records();
    }
    forget_saved_match();
}

void bind_saved_match(const ProgramPart &part)
{
    own_part = part;
    engine_output.checkpoint = save_match_now;
    rules_match_over = engine_output.match_over;
    engine_output.match_over = end_of_match;
}

void reset_saved_game(void)
{
    saved_match_path = "tolvanda.sav";
    saved_match_ready = 0;
    written.clear();
    encoded.valid = false;
    write_failed = 0;
}
