// A fixed run of achievement-service calls in a given folder, with every answer printed: built for the
// desktop and for ARM, the two transcripts and the two folders must match byte for byte.
#include "exp/exp.h"
#include "exp/state.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

namespace {

// Bytes outside printable ASCII are shown as \xNN, so a transcript compares and reads the same anywhere.
std::string shown(const char *text)
{
    if (!text)
        return "(null)";
    std::string out = "\"";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (*p >= 0x20 && *p < 0x7F && *p != '\\' && *p != '"') {
            out += static_cast<char>(*p);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", *p);
            out += escaped;
        }
    }
    return out + "\"";
}

bool write_file(const std::string &path, const void *bytes, std::size_t size)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

bool write_text(const std::string &path, const char *text)
{
    return write_file(path, text, std::strlen(text));
}

void put32(unsigned char *at, long value)
{
    unsigned long bits = static_cast<unsigned long>(value) & 0xFFFFFFFFul;
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// A 4-bit bitmap of the given size whose pixel bytes follow a pattern; only its header fields matter to
// the service, which copies the file as it stands.
bool write_bitmap(const std::string &path, long width, long height)
{
    long rows = height < 0 ? -height : height;
    long row_bytes = ((width * 4 + 31) / 32) * 4;
    long pixels = row_bytes * rows;
    std::string file(14 + 40 + 16 * 4 + static_cast<std::size_t>(pixels), '\0');
    unsigned char *b = reinterpret_cast<unsigned char *>(&file[0]);
    b[0] = 'B';
    b[1] = 'M';
    put32(b + 2, static_cast<long>(file.size()));
    put32(b + 10, 14 + 40 + 16 * 4);
    put32(b + 14, 40);
    put32(b + 18, width);
    put32(b + 22, height);
    b[26] = 1;
    b[28] = 4;
    put32(b + 34, pixels);
    for (std::size_t i = 54; i < file.size(); ++i)
        b[i] = static_cast<unsigned char>(i * 37 + 11);
    return write_file(path, file.data(), file.size());
}

void on_unlock(int id, int points, const char *title, const char *description)
{
    std::printf("  callback id=%d points=%d title=%s description=%s\n", id, points, shown(title).c_str(),
                shown(description).c_str());
}

void print_achievements(int first, int last)
{
    for (int id = first; id <= last; ++id) {
        std::printf("achievement %d unlocked=%d points=%d title=%s description=%s\n", id, exp_is_unlocked(id),
                    exp_get_points(id), shown(exp_get_title(id)).c_str(), shown(exp_get_description(id)).c_str());
    }
}

void print_counters(void)
{
    std::printf("counters unlocked=%ld registered=%ld earned=%ld registered_points=%ld sessions=%ld\n",
                static_cast<long>(exp_state.unlocked_count), static_cast<long>(exp_state.registered_count),
                static_cast<long>(exp_state.earned_points), static_cast<long>(exp_state.registered_points),
                static_cast<long>(exp_state.session_count));
}

void start(void)
{
    // Latin-1 bytes and blanks in both names: the keys keep the bytes above 0x7F and drop the blanks.
    int result = exp_start_session("Tin Cup \xA9\t", "Night Cards 2 \xF1");
    std::printf("exp_start_session -> %d\n", result);
    // The save folder is shown below the store's root, which differs from run to run.
    const char *save_dir = exp_get_save_dir();
    const std::string &root = exp_state.root_dir;
    if (save_dir && std::strncmp(save_dir, root.c_str(), root.size()) == 0)
        save_dir += root.size();
    std::printf("save dir %s\n", shown(save_dir).c_str());
    std::printf("user name %s\n", shown(exp_get_user_name()).c_str());
    std::printf("language %s\n", shown(exp_get_language()).c_str());
}

#define CALL(expr) std::printf("%s -> %d\n", #expr, (expr))
#define UNLOCK(id)                           \
    do {                                     \
        std::printf("exp_unlock(%d)\n", id); \
        exp_unlock(id);                      \
    } while (0)

// The first run of a game for a new user: registration, texts in two languages, icons, unlocks.
bool first_run(const std::string &root)
{
    // The user set-up that other software makes: activeexp, the user's folder and its settings.
    // The directory name keeps its carriage return and its Latin-1 byte.
    std::string user = "Jos\xE9\r";
    if (!write_text(root + "activeexp", "Jos\xE9\r\nignored line\n"))
        return false;
    if (mkdir((root + user).c_str(), 0755) != 0)
        return false;
    if (!write_text(root + user + "/exp.cfg",
                    "name=Mar\xED"
                    "a = la \xFAltima  \r\n=odd\r\nlang =no\r\nlang=Portugu\xEAs\r\nplain line\n"))
        return false;
    for (auto [name, width, height] : {std::tuple<const char *, long, long>{"square.bmp", 24, 24},
                                       {"wide.bmp", 24, 16},
                                       {"tall.bmp", 16, 24},
                                       {"large.bmp", 32, 32},
                                       {"topdown.bmp", 32, -24}}) {
        if (!write_bitmap(root + name, width, height))
            return false;
    }

    start();
    print_counters();

    // Registration: the id range, repeats, the 1000-point ceiling and reserved values that show byte order.
    CALL(exp_register(0, 5, 0));
    CALL(exp_register(51, 5, 0));
    CALL(exp_register(-7, 5, 0));
    for (int id = 1; id <= 11; ++id) {
        std::printf("exp_register(%d, %d, 0) -> %d\n", id, id * 10, exp_register(id, id * 10, 0));
    }
    CALL(exp_register(50, 300, -2));
    CALL(exp_register(49, -5, 0x12345678));
    CALL(exp_register(3, 10, 0));
    CALL(exp_register(48, 45, 0));
    CALL(exp_register(47, 46, 0));
    CALL(exp_register(46, 1, 0));

    // Texts: the base language, cut titles and descriptions, nulls, Latin-1, and a second language.
    const char *long_title = "Veinticinco letras largas";
    std::string long_description(150, 'd');
    long_description[99] = '\xE7';
    CALL(exp_set_description(0, "x", "y", "Espa\xF1ol"));
    CALL(exp_set_description(1, "Escoba", "Barre la mesa de una vez.", "Espa\xF1ol"));
    CALL(exp_set_description(2, long_title, long_description.c_str(), "Espa\xF1ol"));
    CALL(exp_set_description(3, nullptr, "Sin t\xEDtulo.", "Espa\xF1ol"));
    CALL(exp_set_description(4, "A", nullptr, "Espa\xF1ol"));
    CALL(exp_set_description(5, "Siete de oros", "El siete bello es tuyo.", "Espa\xF1ol"));
    CALL(exp_set_description(50, "\xFF\x80\x7F", "Bytes altos: \xA1\xBF\xFF.", "Espa\xF1ol"));
    CALL(exp_set_description(1, "Otra vez", "Repetida.", "Espa\xF1ol"));
    CALL(exp_set_description(1, "Sweep", "Clear the table at once.", "English"));
    CALL(exp_set_description(5, "Seven of coins", "The fine seven is yours.", "English"));
    CALL(exp_set_description(6, "Default", "In the default file.", nullptr));
    print_achievements(1, 6);

    CALL(exp_set_icon(7, (root + "square.bmp").c_str()));
    CALL(exp_set_icon(10, (root + "wide.bmp").c_str()));
    CALL(exp_set_icon(50, (root + "tall.bmp").c_str()));
    CALL(exp_set_icon(9, (root + "large.bmp").c_str()));
    CALL(exp_set_icon(8, (root + "topdown.bmp").c_str()));
    CALL(exp_set_icon(0, (root + "square.bmp").c_str()));
    CALL(exp_set_icon(51, (root + "square.bmp").c_str()));
    CALL(exp_set_icon(11, (root + "missing.bmp").c_str()));
    CALL(exp_set_icon(11, nullptr));
    CALL(exp_set_game_icon(nullptr));
    CALL(exp_set_game_icon((root + "large.bmp").c_str()));
    CALL(exp_set_game_icon((root + "wide.bmp").c_str()));

    // The greeting, then unlocks: the requested language has no file, so the first falls back to the base.
    std::printf("exp_set_callback\n");
    exp_set_callback(on_unlock);
    UNLOCK(0);
    UNLOCK(51);
    UNLOCK(1);
    std::printf("language %s\n", shown(exp_get_language()).c_str());
    UNLOCK(1);
    UNLOCK(2);
    UNLOCK(20);
    UNLOCK(11);
    UNLOCK(49);
    CALL(exp_set_language("English"));
    UNLOCK(5);
    UNLOCK(50);
    print_achievements(1, 6);
    print_counters();
    return true;
}

// A later run: everything is read back from the files of the first and carried on.
bool second_run(void)
{
    start();
    print_counters();
    print_achievements(1, 11);
    print_achievements(46, 50);
    CALL(exp_register(12, 0, 7));
    CALL(exp_register(1, 5, 0));
    std::printf("exp_set_callback\n");
    exp_set_callback(on_unlock);
    UNLOCK(5);
    UNLOCK(3);
    UNLOCK(12);
    CALL(exp_set_language(nullptr));
    print_achievements(5, 6);
    CALL(exp_set_language("Espa\xF1ol"));
    UNLOCK(4);
    print_achievements(1, 5);
    print_counters();
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "first") != 0 && std::strcmp(argv[2], "again") != 0)) {
        std::fprintf(stderr, "usage: %s FOLDER first|again\n", argv[0]);
        return 2;
    }
    // The store's root is pointed at the given folder, so nothing outside it is read or written.
    exp_state.root_dir = std::string(argv[1]) + "/";
    bool done = std::strcmp(argv[2], "first") == 0 ? first_run(exp_state.root_dir) : second_run();
    if (!done) {
        std::fprintf(stderr, "%s: could not set up the folder %s\n", argv[0], argv[1]);
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
