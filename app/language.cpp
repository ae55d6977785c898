// Choosing the game's language: exp.cfg's lang= line read and rewritten, the service and the pictures told.
#include "app/language.h"

#include "app/images.h"
#include "app/texts.h"
#include "app/whole_file.h"
#include "exp/exp.h"

#include <cstdio>
#include <string>

enum { MAX_SETTINGS_BYTES = 64 * 1024 };  // exp.cfg holds a few short lines

static const char lang_key[] = "lang=";

// The bytes of each line, without its line feed; the last one is empty when the file ends in one.
static std::vector<std::string> lines_of(const std::vector<unsigned char> &bytes)
{
    std::vector<std::string> lines(1);
    for (const unsigned char c : bytes) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(c));
    }
    return lines;
}

static bool is_lang_line(const std::string &line)
{
    return line.compare(0, sizeof lang_key - 1, lang_key) == 0;
}

// The value of a lang= line without the spaces, tabs and carriage return the service also ignores.
static std::string::size_type value_end(const std::string &line)
{
    std::string::size_type end = line.size();
    while (end > sizeof lang_key - 1 && static_cast<unsigned char>(line[end - 1]) <= 0x20)
        end--;
    return end;
}

Language language_in_settings(const std::vector<unsigned char> &bytes)
{
    Language language = LANGUAGE_SPANISH;
    for (const std::string &line : lines_of(bytes))
        if (is_lang_line(line))
            language = line.substr(sizeof lang_key - 1, value_end(line) - (sizeof lang_key - 1)) == "English"
                           ? LANGUAGE_ENGLISH
                           : LANGUAGE_SPANISH;
    return language;
}

std::vector<unsigned char> settings_with_language(const std::vector<unsigned char> &bytes, Language language)
{
    std::vector<std::string> lines = lines_of(bytes);
    bool found = false;
    for (std::string &line : lines)
        if (is_lang_line(line)) {
            // A line's ending (a carriage return) stays as the user's editor wrote it.
            line = lang_key + std::string(language_name(language)) + line.substr(value_end(line));
            found = true;
        }
    if (!found) {
        if (!lines.back().empty())
            lines.emplace_back();
        lines.back() = lang_key + std::string(language_name(language));
        lines.emplace_back();
    }
    std::vector<unsigned char> out;
    for (size_t i = 0; i < lines.size(); i++) {
        out.insert(out.end(), lines[i].begin(), lines[i].end());
        if (i + 1 < lines.size())
            out.push_back('\n');
    }
    return out;
}

// Tells the service when it does not speak the game's language already, so its popup speaks it too.
static void tell_service(void)
{
    const char *name = language_name(current_language);
    if (std::string(exp_get_language()) != name)
        exp_set_language(name);
}

void adopt_settings_language(void)
{
    // Without a session the service read no settings, and the game speaks Spanish.
    const char *path = exp_get_settings_path();
    std::vector<unsigned char> bytes;
    if (!path || !read_whole_file(path, bytes, MAX_SETTINGS_BYTES))
        return;
    current_language = language_in_settings(bytes);
    tell_service();
}

bool switch_language(void)
{
    // Step 1. The other language's pictures, before anything changes.
    const Language next = current_language == LANGUAGE_SPANISH ? LANGUAGE_ENGLISH : LANGUAGE_SPANISH;
    if (const char *missing = load_menu_images(next)) {
        fprintf(stderr, "tolvanda: cannot load %s\n", missing);
        return false;
    }
    current_language = next;
    tell_service();

    // Step 2. Remembered for the next run in the user's own settings, whose other lines stay; without
    // a session there is no such file to keep it in.
    const char *path = exp_get_settings_path();
    std::vector<unsigned char> bytes;
    if (path && read_whole_file(path, bytes, MAX_SETTINGS_BYTES))
        replace_whole_file(path, settings_with_language(bytes, current_language));
    return true;
}

void reset_language(void)
{
    current_language = LANGUAGE_SPANISH;
}
