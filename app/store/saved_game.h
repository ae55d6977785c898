// The match kept in the play directory's tolvanda.sav: written at every checkpoint of the rules, offered
// by the menu's "Seguir", removed when the match ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern std::string saved_match_path;  // "tolvanda.sav" in the play directory (the working directory)
extern int saved_match_ready;         // 1 while the file holds a sound match: the menu shows "Seguir"

// At start: whether the file holds a sound match. A bad one is moved aside to tolvanda.sav.bad with one
// line on stderr naming the file and its fault.
void look_for_saved_match(void);
// The program's own part of a saved match, kept beside the rules' bytes: what it is now, whether bytes
// read back are a sound one, and putting a sound one back on a resume.
struct ProgramPart {
    std::vector<uint8_t> (*take)(void);
    bool (*sound)(const std::vector<uint8_t> &part);
    void (*restore)(const std::vector<uint8_t> &part);
};

// Binds the rules' checkpoint to the saving, and the match's end to the records and the file's removal;
// part is saved and put back with the rules' match.
void bind_saved_match(const ProgramPart &part);
// Writes the match in play when it differs from what the file holds; a failed write leaves the old file.
void save_match_now(void);
// "Seguir": reads the file and puts its match back on the game screen, hint and panel included; false
// (the file refused as at start) when it is gone or bad.
bool resume_saved_match(void);
// "Jugar" over a saved match: it is counted as abandoned in the records, and the file goes.
void abandon_saved_match(void);
// The match in the file will not be played on: the file goes.
void forget_saved_match(void);
// Sets the records above back to their program-start values.
void reset_saved_game(void);
