// Feeds damaged store files (activeexp, exp.cfg, exp.lang, exp.summary, exp.dat, description files, an
// icon) and game names to a session start and the operations that read them back, in a scratch folder.
#include "exp/exp.h"
#include "exp/state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace exp_internal;

static std::string scratch;

// The file is left out, written with the given bytes, or replaced by a directory.
static void lay_out(FuzzedDataProvider &data, const std::string &path)
{
    const int kind = data.ConsumeIntegralInRange(0, 4);
    const std::string bytes = data.ConsumeRandomLengthString(4096);
    if (kind == 0)
        return;
    if (kind == 1) {
        std::error_code ignored;
        std::filesystem::create_directory(path, ignored);
        return;
    }
    if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

static void check_texts()
{
    for (int id = -1; id <= 52; ++id) {
        const char *title = exp_get_title(id);
        const char *description = exp_get_description(id);
        if ((title == nullptr) != (description == nullptr))
            std::abort();
        if (title && (std::strlen(title) > EXP_TITLE_BYTES || std::strlen(description) > EXP_DESCRIPTION_BYTES))
            std::abort();
    }
}

static void notice(int id, int, const char *title, const char *description)
{
    const std::size_t title_limit = id == 0 ? EXP_LINE_BYTES + 9 : EXP_TITLE_BYTES;  // the greeting is longer
    if (std::strlen(title) > title_limit || std::strlen(description) > EXP_DESCRIPTION_BYTES)
        std::abort();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when it can be: every input writes and flushes a few files.
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/exp-fuzz-XXXXXX";
    if (!mkdtemp(&pattern[0]))
        std::abort();
    scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const std::string run = scratch + "/run";
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run + "/card");
    std::filesystem::create_directories(run + "/a_b");
    if (chdir(run.c_str()) != 0)
        std::abort();

    // The card's root holds activeexp; without it the working directory is the user's directory.
    exp_reset_state();
    exp_state.root_dir = run + "/card/";
    lay_out(data, "card/activeexp");
    lay_out(data, "exp.cfg");
    lay_out(data, "card/exp.cfg");
    lay_out(data, "a_b/exp.lang");
    lay_out(data, "a_b/exp.summary");
    lay_out(data, "a_b/exp.dat");
    lay_out(data, "a_b/exp.desc.default");
    lay_out(data, "a_b/exp.desc.xx");
    lay_out(data, "a_b/001");

    // Mostly the game whose files were laid out; now and then names from the input, which must never
    // place the game's directory outside the user's.
    const bool own_names = data.ConsumeIntegralInRange(0, 7) == 0;
    const std::string author = own_names ? data.ConsumeRandomLengthString(40) : "A";
    const std::string title = own_names ? data.ConsumeRandomLengthString(40) : "B";
    exp_start_session(author.c_str(), title.c_str());
    if (exp_state.session_active) {
        const std::filesystem::path user = exp_state.user_dir.empty() ? "./" : exp_state.user_dir;
        const std::filesystem::path inside =
            std::filesystem::path(exp_state.game_dir).lexically_normal().lexically_relative(user.lexically_normal());
        if (inside.empty() || *inside.begin() == "..")
            std::abort();
    }
    check_texts();
    exp_set_callback(notice);
    while (data.remaining_bytes() > 0) {
        const int id = data.ConsumeIntegralInRange(-1, 52);
        switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0:
            exp_unlock(id);
            break;
        case 1: {
            const std::string language = data.ConsumeRandomLengthString(300);
            exp_set_language(language.c_str());
            break;
        }
        case 2: {
            const std::string language = data.ConsumeRandomLengthString(300);
            const std::string title = data.ConsumeRandomLengthString(40);
            exp_set_description(id, title.c_str(), "d", language.c_str());
            break;
        }
        case 3:
            exp_register(id, data.ConsumeIntegral<int>(), 0);
            break;
        default:
            exp_set_icon(id, "a_b/001");
            break;
        }
        check_texts();
    }
    if (chdir(scratch.c_str()) != 0)
        std::abort();
    return 0;
}
