// Reading and rewriting the lang= line of the user's settings file, every other byte kept.
#include "app/store/language_file.h"

#include <string>

const char *language_name(Language language)
{
    return languages[language].name;
}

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
        if (is_lang_line(line)) {
            const std::string named = line.substr(sizeof lang_key - 1, value_end(line) - (sizeof lang_key - 1));
            language = LANGUAGE_SPANISH;
            for (int l = 0; l < LANGUAGE_COUNT; l++)
                if (named == languages[l].name)
                    language = static_cast<Language>(l);
        }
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
