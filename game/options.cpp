// The table of a match's options and the few walks over it that every reader shares.
#include "game/options.h"

// Holds one table of a match's options and answers questions about it by position: a setting's
// value is turned into its index among the row's values, and stepping, defaulting and checking all
// build on that index. Each row reaches its setting through a member pointer, so none of the
// functions names a particular option.
const LanguageInfo languages[LANGUAGE_COUNT] = {
    {"Spanish", ""},
    {"English", "en/"},
};

// Rows stand in MatchOptionId order. The number before each value list must equal the entries
// filled in, as the unused fourth is zeroed and has null strings; the last number is the default's
// index, not its value: 2 under points means 31.
const MatchOption match_options[MATCH_OPTION_COUNT] = {
    {"players",
     "--players",
     &MatchSettings::player_count,
     {"Jugadores", "Players"},
     "mjugadores",
     3,
     {{2, "2", {"2", "2"}, "m2"}, {3, "3", {"3", "3"}, "m3"}, {4, "4", {"4", "4"}, "m4"}},
     0},
    {"points",
     "--target",
     &MatchSettings::target_points,
     {"Puntos", "Points"},
     "mpuntos",
     3,
     {{11, "11", {"11", "11"}, "m11"}, {21, "21", {"21", "21"}, "m21"}, {31, "31", {"31", "31"}, "m31"}},
     2},
    {"rules",
     "--rules",
     &MatchSettings::rule_set,
     {"Reglas", "Rules"},
     "mreglas",
     3,
     {{RULES_SIMPLE, "0", {"Sencillas", "Simple"}, "msencillas"},
      {RULES_COMPLETE, "1", {"Completas", "Complete"}, "mcompletas"},
      {RULES_NO_STEALS, "2", {"Sin robos", "No steals"}, "msinrobos"}},
     0},
    {"level",
     "--level",
     &MatchSettings::level,
     {"Nivel", "Level"},
     "mnivel",
     3,
     {{LEVEL_NORMAL, "normal", {"Normal", "Normal"}, "mnormal"},
      {LEVEL_EXPERT, "expert", {"Experto", "Expert"}, "mexperto"},
      {LEVEL_MAESTRO, "maestro", {"Maestro", "Master"}, "mmaestro"}},
     0},
};

int option_value_index(const MatchOption &option, int32_t value)
{
    for (int i = 0; i < option.value_count; i++)
        if (option.values[i].value == value)
            return i;
    return -1;
}

int option_index_in(const MatchOption &option, const MatchSettings &settings)
{
    return option_value_index(option, settings.*(option.field));
}

void default_match_settings(MatchSettings *settings)
{
    for (const MatchOption &option : match_options)
        settings->*(option.field) = option.values[option.default_index].value;
}

void step_match_option(const MatchOption &option, MatchSettings *settings)
{
    const int next = option_index_in(option, *settings) + 1;
    // With players at 4, index 2 gives next 3, which wraps to 2 players; an illegal 7 gives -1, so
    // next is 0, the same entry.
    settings->*(option.field) = option.values[next < option.value_count ? next : 0].value;
}

const char *illegal_match_option(const MatchSettings &settings)
{
    for (const MatchOption &option : match_options)
        if (option_index_in(option, settings) < 0)
            return option.key;
    return nullptr;
}
