// The session start: the active user, the user's settings, the game's directory and identity, and the
// loading of the stored counters, registry and texts.
#include "exp/files.h"
#include "exp/state.h"

#include <cstdio>
#include <sys/stat.h>

namespace exp_internal {

// Directories are created so that the program and other software of the device can write in them.
static constexpr mode_t GAME_DIR_MODE = 0777;
// exp.title lines keep within 99 bytes, the line buffer of the software that reads them.
static constexpr std::size_t TITLE_TEXT_BYTES = 91;
static constexpr std::size_t AUTHOR_TEXT_BYTES = 90;

std::string make_key(const std::string &text)
{
    std::string key;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= 0x20)
            continue;
        key.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 0x20) : c);
    }
    return key;
}

// True when a path has a ".." component, which could lead out of the store.
static bool leaves_directory(const std::string &path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool stays_in_store(const std::string &directory_name)
{
    return !directory_name.empty() && directory_name != "." && directory_name[0] != '/' &&
           !leaves_directory(directory_name);
}

void read_active_user()
{
    std::string line;
    if (!read_first_line(exp_state.root_dir + "activeexp", line, EXP_LINE_BYTES))
        return;
    // A damaged name that climbs out of the store counts as no name at all.
    if (leaves_directory(line))
        return;
    exp_state.user_dir = exp_state.root_dir + line + "/";
}

void apply_user_config(const std::vector<unsigned char> &bytes)
{
    // Step 1. Collect the lines up to the first one that is too long; a zero byte ends a line's text.
    std::vector<std::string> lines;
    std::string line;
    std::size_t length = 0;  // every byte of the line, also those after a zero
    bool too_long = false;
    for (const unsigned char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            length = 0;
            continue;
        }
        if (++length > EXP_LINE_BYTES) {
            too_long = true;
            break;
        }
        // Nothing from a zero byte on belongs to the text, as in any C string holding the line.
        if (length == line.size() + 1 && c != '\0')
            line.push_back(static_cast<char>(c));
    }
    if (!too_long && !line.empty())
        lines.push_back(line);

    // Step 2. Apply the settings in file order, so later lines override earlier ones.
    for (const std::string &entry : lines) {
        const std::size_t equals = entry.find('=', 1);
        if (equals == std::string::npos)
            continue;
        const std::string key = entry.substr(0, equals);
        std::string value = entry.substr(equals + 1);
        while (!value.empty() && static_cast<unsigned char>(value.back()) <= 0x20)
            value.pop_back();
        if (key == "lang") {
            exp_state.requested_language = value;
            exp_state.loaded_language = value;
        } else if (key == "name") {
            exp_state.user_name = value;
        }
    }
}

int read_user_config()
{
    std::FILE *file = std::fopen((exp_state.user_dir + "exp.cfg").c_str(), "rb");
    if (!file)
        return 0;
    // Reading stops inside the first line too long to use, where the settings end, however much follows.
    std::vector<unsigned char> bytes;
    std::size_t line_length = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF) {
        bytes.push_back(static_cast<unsigned char>(c));
        line_length = c == '\n' ? 0 : line_length + 1;
        if (line_length > EXP_LINE_BYTES)
            break;
    }
    const bool read_failed = std::ferror(file);
    std::fclose(file);
    if (read_failed)
        return 0;
    apply_user_config(bytes);
    return 1;
}

void write_title_file()
{
    const std::string path = exp_state.game_dir + "exp.title";
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
        return;
    const std::string text = "title=" + exp_state.game_title.substr(0, TITLE_TEXT_BYTES) + "\r\n" +
                             "author=" + exp_state.game_author.substr(0, AUTHOR_TEXT_BYTES) + "\r\n";
    replace_file(path, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace exp_internal

using namespace exp_internal;

int exp_start_session(const char *author, const char *title)
{
    // A second start would append the stored tables to those in memory and store them twice.
    if (exp_state.session_active)
        return 0;

    // Step 1. Identify the game; every failure here leaves the card untouched.
    exp_state.unlock_callback = nullptr;
    if (!author || !title)
        return 0;
    exp_state.game_author = author;
    exp_state.game_title = title;
    exp_state.author_key = make_key(exp_state.game_author);
    if (exp_state.author_key.empty())
        return 0;
    exp_state.title_key = make_key(exp_state.game_title);
    if (exp_state.title_key.empty())
        return 0;
    // Texts such as "../../esc" would put the game's directory beside the store, not in it.
    if (!stays_in_store(exp_state.author_key + "_" + exp_state.title_key))
        return 0;

    // Step 2. Find the user; without settings there is nobody to keep achievements for.
    read_active_user();
    if (!read_user_config())
        return 0;
    exp_state.settings_path = exp_state.user_dir + "exp.cfg";

    // Step 3. The game's directory, created with its saves directory the first time only.
    exp_state.game_dir = exp_state.user_dir + exp_state.author_key + "_" + exp_state.title_key + "/";
    exp_state.saves_dir = exp_state.game_dir + "/saves/";
    struct stat info;
    if (stat(exp_state.game_dir.c_str(), &info) != 0) {
        mkdir(exp_state.game_dir.c_str(), GAME_DIR_MODE);
        mkdir(exp_state.saves_dir.c_str(), GAME_DIR_MODE);
    }
    write_title_file();
    read_base_language();

    // Step 4. Count this session before anything can be unlocked in it.
    const int summary_read = read_summary();
    exp_state.session_count = add_wrapping(exp_state.session_count, 1);
    write_summary();
    exp_state.session_active = 1;

    // Step 5. A game never run by this user has no registry and so no texts to load yet.
    if (!read_registry())
        return 1;
    // A run cut off between the rewrites of exp.dat and exp.summary left the counters a step behind.
    if (summary_read && catch_up_summary())
        write_summary();
    if (!load_descriptions())
        exp_set_language(exp_state.base_language.c_str());
    return 2;
}

const char *exp_get_save_dir(void)
{
    return exp_state.saves_dir.empty() ? nullptr : exp_state.saves_dir.c_str();
}

const char *exp_get_settings_path(void)
{
    return exp_state.settings_path.empty() ? nullptr : exp_state.settings_path.c_str();
}

const char *exp_get_user_name(void)
{
    return exp_state.user_name.c_str();
}
