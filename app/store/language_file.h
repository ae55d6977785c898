// The lang= line of the user's settings file (exp.cfg): the language it chooses, and the file's bytes with
// another language chosen. Pure: no SDL and no service, so that a fuzzer can drive it.
#pragma once

#include "game/options.h"

#include <vector>

// The name of language as exp.cfg and the achievement service write it: "Spanish", "English".
const char *language_name(Language language);
// The language a settings file's bytes choose: the one its last lang= line names, else Spanish.
Language language_in_settings(const std::vector<unsigned char> &bytes);
// The settings file's bytes with every lang= line saying language (one added at the end when there is
// none); every other byte stays as it was.
std::vector<unsigned char> settings_with_language(const std::vector<unsigned char> &bytes, Language language);
