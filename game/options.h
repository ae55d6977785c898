// Every option a match has, one row each: its key in the settings file and on the simulator's command
// line, its legal values with the word and the names each shows, its default and the menu's pictures.
// The menu, the settings file, the check of a sound match, the simulator, the records and the saved
// match all read their options from here, so a new value of an option is one more entry in its row.
#pragma once

#include "game/state.h"

// The languages the game speaks; Spanish is the default.
enum Language {
    LANGUAGE_SPANISH = 0,
    LANGUAGE_ENGLISH = 1,
    LANGUAGE_COUNT,
};

// Each language's name, as exp.cfg's lang= line and the achievement service write it, and the folder
// below bmps/ that holds its menu pictures under the Spanish pictures' names ("" for Spanish's own).
struct LanguageInfo {
    const char *name;
    const char *pictures;
};
extern const LanguageInfo languages[LANGUAGE_COUNT];

enum { MAX_OPTION_VALUES = 4 };

struct OptionValue {
    int32_t value;                      // as MatchSettings, the settings file and stored files hold it
    const char *word;                   // on the simulator's command line
    const char *names[LANGUAGE_COUNT];  // as the player reads it (Latin-1)
    const char *picture;                // the menu's picture of the value: bmps/PICTURE.bmp
};

struct MatchOption {
    const char *key;   // "players": players= in the settings file
    const char *flag;  // "--players" on the simulator's command line
    int32_t MatchSettings::*field;
    const char *names[LANGUAGE_COUNT];  // the menu row's label (Latin-1)
    const char *picture;                // the label's picture: bmps/PICTURE.bmp
    int value_count;
    OptionValue values[MAX_OPTION_VALUES];  // in the order the menu steps through them
    int default_index;
};

// In the order of the menu's rows, top to bottom.
enum MatchOptionId {
    OPTION_PLAYERS,
    OPTION_POINTS,
    OPTION_RULES,
    OPTION_LEVEL,
    MATCH_OPTION_COUNT,
};

extern const MatchOption match_options[MATCH_OPTION_COUNT];

// The index of value among option's legal values, or -1 when it is none of them.
int option_value_index(const MatchOption &option, int32_t value);
// The index of the current value of option in settings, or -1 when it is not a legal one.
int option_index_in(const MatchOption &option, const MatchSettings &settings);
// Sets every option of *settings to its default.
void default_match_settings(MatchSettings *settings);
// Steps option in *settings to its next value, the last going round to the first (an illegal value
// goes to the first too).
void step_match_option(const MatchOption &option, MatchSettings *settings);
// NULL when every option of settings holds a legal value; otherwise the key of the first that does not.
const char *illegal_match_option(const MatchSettings &settings);
