// The language line of the user's exp.cfg, on bytes in memory: a language written in is the one read back,
// writing it again changes nothing, and every other line stays, in its order.
#include "app/store/language_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// The lines that are not lang= lines, each with its line feed or without at the very end.
static std::vector<std::string> other_lines(const std::vector<unsigned char> &bytes)
{
    std::vector<std::string> lines(1);
    for (const unsigned char c : bytes) {
        lines.back().push_back(static_cast<char>(c));
        if (c == '\n')
            lines.emplace_back();
    }
    std::vector<std::string> others;
    for (std::string &line : lines) {
        if (!line.empty() && line.back() != '\n')
            line.push_back('\n');  // the last line gains one when a lang= line follows it
        if (!line.empty() && line.compare(0, 5, "lang=") != 0)
            others.push_back(line);
    }
    return others;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    language_in_settings(bytes);
    for (const Language language : {LANGUAGE_SPANISH, LANGUAGE_ENGLISH}) {
        const std::vector<unsigned char> written = settings_with_language(bytes, language);
        if (language_in_settings(written) != language || settings_with_language(written, language) != written ||
            other_lines(written) != other_lines(bytes))
            std::abort();
    }
    return 0;
}
