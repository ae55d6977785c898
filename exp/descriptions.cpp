// Titles and descriptions per language: the description files with their complemented texts, the
// base language in exp.lang, and the choice of the language shown.
#include "exp/bytes.h"
#include "exp/files.h"
#include "exp/state.h"

#include <cstring>
#include <limits>

namespace exp_internal {

static constexpr std::size_t TITLE_OFFSET = 4;
static constexpr std::size_t DESCRIPTION_OFFSET = TITLE_OFFSET + EXP_TITLE_BYTES + 1;
static constexpr std::size_t RESERVED_OFFSET = DESCRIPTION_OFFSET + EXP_DESCRIPTION_BYTES + 1;

std::string description_path(const std::string &language)
{
    // The name becomes part of a file name: one with a '/' could reach outside the game's directory.
    if (language.find('/') != std::string::npos)
        return std::string();
    return exp_state.game_dir + "exp.desc." + (language.empty() ? std::string("default") : language);
}

DescriptionRecord *find_description(int id)
{
    for (DescriptionRecord &record : exp_state.descriptions) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

void invert_text_fields(std::vector<DescriptionRecord> &records)
{
    for (DescriptionRecord &record : records) {
        for (char &c : record.title)
            c = static_cast<char>(~static_cast<unsigned char>(c));
        for (char &c : record.description)
            c = static_cast<char>(~static_cast<unsigned char>(c));
    }
}

std::vector<DescriptionRecord> parse_descriptions(const std::vector<unsigned char> &bytes)
{
    // A piece shorter than a record at the end is left out; ids are taken as they are.
    std::vector<DescriptionRecord> records(bytes.size() / DESCRIPTION_RECORD_BYTES);
    const unsigned char *field = bytes.data();
    for (DescriptionRecord &record : records) {
        record.id = get_le32(field);
        std::memcpy(record.title, field + TITLE_OFFSET, sizeof record.title);
        std::memcpy(record.description, field + DESCRIPTION_OFFSET, sizeof record.description);
        std::memcpy(record.reserved, field + RESERVED_OFFSET, sizeof record.reserved);
        field += DESCRIPTION_RECORD_BYTES;
    }
    invert_text_fields(records);
    // A damaged file may fill a field to its end; the texts handed out must stay terminated.
    for (DescriptionRecord &record : records) {
        record.title[EXP_TITLE_BYTES] = '\0';
        record.description[EXP_DESCRIPTION_BYTES] = '\0';
    }
    return records;
}

int load_descriptions()
{
    exp_state.descriptions.clear();
    const std::string path = description_path(exp_state.loaded_language);
    std::vector<unsigned char> bytes;
    if (path.empty() || !read_file(path, bytes, std::numeric_limits<std::size_t>::max()))
        return 0;
    exp_state.descriptions = parse_descriptions(bytes);
    return 1;
}

void save_descriptions(const std::string &language)
{
    const std::string path = description_path(language);
    if (path.empty())
        return;
    std::vector<DescriptionRecord> file_form = exp_state.descriptions;
    invert_text_fields(file_form);
    std::vector<unsigned char> bytes(file_form.size() * DESCRIPTION_RECORD_BYTES);
    unsigned char *field = bytes.data();
    for (const DescriptionRecord &record : file_form) {
        put_le32(field, record.id);
        std::memcpy(field + TITLE_OFFSET, record.title, sizeof record.title);
        std::memcpy(field + DESCRIPTION_OFFSET, record.description, sizeof record.description);
        std::memcpy(field + RESERVED_OFFSET, record.reserved, sizeof record.reserved);
        field += DESCRIPTION_RECORD_BYTES;
    }
    replace_file(path, bytes);
}

int read_base_language()
{
    std::string line;
    if (!read_first_line(exp_state.game_dir + "exp.lang", line, EXP_LINE_BYTES))
        return 0;
    exp_state.base_language = line;
    return 1;
}

void write_base_language()
{
    const std::string &language = exp_state.base_language;
    replace_file(exp_state.game_dir + "exp.lang", std::vector<unsigned char>(language.begin(), language.end()));
}

}  // namespace exp_internal

using namespace exp_internal;

int exp_set_description(int id, const char *title, const char *description, const char *language)
{
    // Step 1. Refuse what cannot be stored, before anything changes.
    if (id < EXP_MIN_ID || id > EXP_MAX_ID)
        return 0;
    const std::string target = language ? language : "";
    if (description_path(target).empty())
        return 0;
    const std::string base_candidate = language ? language : "default";
    if (exp_state.base_language.empty() && base_candidate.size() > EXP_BASE_LANGUAGE_BYTES)
        return 0;

    // Step 2. Work on the records of the target language; an id is described once per language.
    if (exp_state.loaded_language != target) {
        exp_state.loaded_language = target;
        load_descriptions();
    }
    if (find_description(id))
        return 0;

    // Step 3. The first language a game stores its texts in becomes its base language.
    if (exp_state.base_language.empty()) {
        exp_state.base_language = base_candidate;
        write_base_language();
    }

    // Step 4. Texts longer than their fields are cut; the rest of each field stays zero.
    DescriptionRecord record{};
    record.id = id;
    if (title)
        std::strncpy(record.title, title, EXP_TITLE_BYTES);
    if (description)
        std::strncpy(record.description, description, EXP_DESCRIPTION_BYTES);
    exp_state.descriptions.push_back(record);
    save_descriptions(target);
    return 1;
}

int exp_set_language(const char *language)
{
    exp_state.requested_language = language ? language : "default";
    exp_state.loaded_language = exp_state.requested_language;
    load_descriptions();
    return 1;
}

const char *exp_get_language(void)
{
    return exp_state.requested_language.c_str();
}

const char *exp_get_title(int id)
{
    const DescriptionRecord *record = find_description(id);
    return record ? record->title : nullptr;
}

const char *exp_get_description(int id)
{
    const DescriptionRecord *record = find_description(id);
    return record ? record->description : nullptr;
}
