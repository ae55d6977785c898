// Texts per language: the description files with their complemented bytes, exp.lang, language choice.
#include "store_fixture.h"

#include <string>

using Descriptions = StoreTest;

// Drives the description calls against a fresh store folder and compares the files they leave,
// byte for byte, with records built independently by record_bytes. The first language described in
// a game becomes its base, kept in exp.lang, while each language has its own exp.desc file of
// 128-byte records. Many cases share one store and build on the calls before them, so the order of
// rows and statements matters. Later tests go the other way: they write or keep files first, then
// start a run or choose a language and look at what reaches memory.
static std::string in_game(const std::string &name)
{
    return std::string(GAME_DIR) + name;
}

// The file form of one record: the id as it is, the two text fields complemented, two zero bytes.
static Bytes record_bytes(std::int32_t id, const std::string &title, const std::string &description)
{
    // The parts add up to one 128-byte record: 4 for the id, 21 for the title, 101 for the
    // description and 2 zeros.
    Bytes bytes = le32s({id});
    std::string title_field = title;
    // Padding to 21 leaves room for 20 characters and a zero. A longer title would lose that zero
    // here, so callers pass texts already cut to length.
    title_field.resize(21, '\0');
    std::string description_field = description;
    description_field.resize(101, '\0');
    // The padding is complemented along with the text, so an unused byte is 0xFF in the file, not
    // 0.
    for (const char c : title_field + description_field)
        bytes.push_back(static_cast<unsigned char>(~static_cast<unsigned char>(c)));
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

TEST_F(Descriptions, ANewGameStoresItsTextsAndItsBaseLanguage)
{
    ASSERT_EQ(start(), 1);
    for (int id = 1; id <= 11; ++id) {
        const std::string title = "T" + std::to_string(id);
        ASSERT_EQ(exp_set_description(id, title.c_str(), "Texto", "Spanish"), 1) << id;
    }
    EXPECT_EQ(file_text(in_game("exp.lang")), "Spanish");
    const Bytes file = file_bytes(in_game("exp.desc.Spanish"));
    ASSERT_EQ(file.size(), 11u * 128u);
    // Records are appended in the order they were described, so the eleventh starts at byte 1280
    // and must be the last one.
    EXPECT_EQ(Bytes(file.begin() + 128 * 10, file.end()), record_bytes(11, "T11", "Texto"));
    EXPECT_EQ(exp_state.base_language, "Spanish");
    EXPECT_EQ(exp_state.loaded_language, "Spanish");
    EXPECT_EQ(exp_state.requested_language, "");  // only asked for by the user or exp_set_language
    EXPECT_STREQ(exp_get_title(4), "T4");
    EXPECT_STREQ(exp_get_description(4), "Texto");
    // Id 12 is within the accepted range but was never described, which gives null rather than an
    // empty text.
    EXPECT_EQ(exp_get_title(12), nullptr);
    EXPECT_EQ(exp_get_description(12), nullptr);
}

TEST_F(Descriptions, RecordsAreStoredWithTheirTextsComplementedAndCut)
{
    const std::string long_title(25, 't');
    const std::string long_description(150, 'd');
    const struct {
        const char *name;
        int id;
        const char *title;
        const char *description;
        Bytes file;
    } cases[] = {
        {"one letter and no description", 1, "A", nullptr, record_bytes(1, "A", "")},
        {"no title", 50, nullptr, "x", record_bytes(50, "", "x")},
        {"texts are cut to 20 and 100 bytes", 2, long_title.c_str(), long_description.c_str(),
         record_bytes(2, std::string(20, 't'), std::string(100, 'd'))},
        {"bytes above 0x7f stay as they are", 3, "Canci\xF3n", "\xE1\xFF", record_bytes(3, "Canci\xF3n", "\xE1\xFF")},
    };
    ASSERT_EQ(start(), 1);
    for (const auto &c : cases) {
        // The row's name doubles as the language, so each row writes a file of its own holding a
        // single record. A null text is stored like an empty one.
        ASSERT_EQ(exp_set_description(c.id, c.title, c.description, c.name), 1) << c.name;
        EXPECT_EQ(file_bytes(in_game(std::string("exp.desc.") + c.name)), c.file) << c.name;
    }
    // The single letter, byte by byte: 'A' complemented, then twenty bytes with every bit set.
    const Bytes one = file_bytes(in_game("exp.desc.one letter and no description"));
    EXPECT_EQ(Bytes(one.begin(), one.begin() + 6), (Bytes{1, 0, 0, 0, 0xBE, 0xFF}));
}

TEST_F(Descriptions, EachIdIsDescribedOncePerLanguage)
{
    ASSERT_EQ(start(), 1);
    // Rows run in order on one store. The last one shows that the duplicate check survives a
    // change of language: after "en" was used, id 1 must still be found among the "es" records.
    const struct {
        const char *name;
        int id;
        const char *language;
        int result;
    } cases[] = {
        {"id 0", 0, "es", 0},
        {"id 51", 51, "es", 0},
        {"id 1", 1, "es", 1},
        {"id 50", 50, "es", 1},
        {"id 1 again", 1, "es", 0},
        {"id 1 in another language", 1, "en", 1},
        {"id 1 back in the first", 1, "es", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exp_set_description(c.id, "T", "D", c.language), c.result) << c.name;
    EXPECT_EQ(file_bytes(in_game("exp.desc.es")), concat(record_bytes(1, "T", "D"), record_bytes(50, "T", "D")));
    EXPECT_EQ(file_bytes(in_game("exp.desc.en")), record_bytes(1, "T", "D"));
    // Describing in "en" later does not move the base, which stays with the first language stored.
    EXPECT_EQ(file_text(in_game("exp.lang")), "es");
}

TEST_F(Descriptions, NoLanguageMeansTheDefaultFile)
{
    ASSERT_EQ(start(), 1);
    ASSERT_EQ(exp_set_description(1, "Uno", "", nullptr), 1);
    EXPECT_TRUE(exists(in_game("exp.desc.default")));
    EXPECT_EQ(file_text(in_game("exp.lang")), "default");
    ASSERT_EQ(exp_set_description(2, "Dos", "", ""), 1);
    // Null and the empty string lead to the same file, so the second record joins the first: 2 *
    // 128 = 256.
    EXPECT_EQ(file_bytes(in_game("exp.desc.default")).size(), 256u);

    for (const char *language : {static_cast<const char *>(nullptr), "default", ""}) {
        // Switching to a language without a file empties the loaded texts, so the titles found
        // afterwards must have been read back from exp.desc.default.
        exp_set_language("elsewhere");
        EXPECT_EQ(exp_get_title(1), nullptr);
        EXPECT_EQ(exp_set_language(language), 1);
        EXPECT_STREQ(exp_get_title(2), "Dos") << (language ? language : "null");
    }
    EXPECT_STREQ(exp_get_language(), "");
}

TEST_F(Descriptions, ALanguageWithASlashNamesNoFile)
{
    ASSERT_EQ(start(), 1);
    make_directory("outside");
    write_bytes("outside/x", record_bytes(1, "Fuera", ""));
    for (const char *language : {"/../../outside/x", "../outside/x", "a/b"}) {
        EXPECT_EQ(exp_set_description(1, "T", "D", language), 0) << language;
        // Choosing such a language still succeeds and the name is remembered. Only the texts stay
        // empty, even for "../outside/x", although a valid record lies in that folder.
        EXPECT_EQ(exp_set_language(language), 1) << language;
        EXPECT_STREQ(exp_get_language(), language);
        EXPECT_EQ(exp_get_title(1), nullptr) << language;
    }
    EXPECT_EQ(file_bytes("outside/x"), record_bytes(1, "Fuera", ""));
    // The refused descriptions must not fix the base language either, or the game would be left
    // with a base that has no file.
    EXPECT_FALSE(exists(in_game("exp.lang")));
}

TEST_F(Descriptions, TheBaseLanguageNameMustFitItsFile)
{
    ASSERT_EQ(start(), 1);
    // While no base is set, the name also has to go into exp.lang: 99 bytes are accepted and 100
    // are refused, with nothing loaded or written.
    const std::string too_long(100, 'L');
    const std::string longest(99, 'L');
    EXPECT_EQ(exp_set_description(1, "T", "D", too_long.c_str()), 0);
    EXPECT_EQ(exp_state.loaded_language, "");
    EXPECT_FALSE(exists(in_game("exp.lang")));
    EXPECT_EQ(exp_set_description(1, "T", "D", longest.c_str()), 1);
    EXPECT_EQ(file_text(in_game("exp.lang")), longest);
    // Once the base is fixed a long name is only a file name.
    EXPECT_EQ(exp_set_description(1, "T", "D", too_long.c_str()), 1);
    EXPECT_TRUE(exists(in_game("exp.desc." + too_long)));
}

TEST_F(Descriptions, StoredTextsLoadAtTheNextStartInTheUsersLanguageOrTheBase)
{
    ASSERT_EQ(start(), 1);
    // The registration creates exp.dat, and a start answers 2 only when that file is there.
    // Descriptions alone would make the starts below answer 1.
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    ASSERT_EQ(exp_set_description(1, "Uno", "Primero", "es"), 1);
    // "es" was described first and is therefore the base that the fallback rows expect.
    ASSERT_EQ(exp_set_description(1, "One", "First", "en"), 1);
    const struct {
        const char *name;
        std::string config;
        std::string language;  // requested and loaded after the start
        const char *title;
    } cases[] = {
        {"the user's language", "lang=en\n", "en", "One"},
        {"a language without a file falls back", "lang=fr\n", "es", "Uno"},
        {"no language asked for falls back", "name=Ana\n", "es", "Uno"},
        {"a slash falls back too", "lang=../es\n", "es", "Uno"},
    };
    for (const auto &c : cases) {
        new_run();
        ASSERT_EQ(start(c.config), 2) << c.name;
        // On a fallback the requested language is replaced too: after "lang=fr" both fields hold
        // "es", and "fr" is not kept.
        EXPECT_EQ(exp_state.requested_language, c.language) << c.name;
        EXPECT_EQ(exp_state.loaded_language, c.language) << c.name;
        EXPECT_STREQ(exp_get_title(1), c.title) << c.name;
    }
}

TEST_F(Descriptions, DamagedFilesLoadWhatIsWholeAndStayTerminated)
{
    ASSERT_EQ(start(), 1);
    Bytes unterminated = le32s({5});
    unterminated.resize(128, 0x00);  // every text byte is 0xFF once complemented: no terminator at all
    const struct {
        // Only whole records count: 128 + 100 bytes give one record and 127 give none. Ids are not
        // checked on loading, so -3 and 99 come through although exp_set_description refuses ids
        // outside 1 to 50.
        const char *name;
        Bytes file;
        std::vector<int> ids;
    } cases[] = {
        {"a trailing piece is left out", concat(record_bytes(1, "A", "B"), Bytes(100, 0x41)), {1}},
        {"shorter than a record", Bytes(127, 0xFF), {}},
        {"empty", Bytes(), {}},
        {"fields filled to their end", unterminated, {5}},
        {"ids are taken as they are", concat(record_bytes(-3, "M", ""), record_bytes(99, "N", "")), {-3, 99}},
    };
    for (const auto &c : cases) {
        write_bytes(in_game("exp.desc.xx"), c.file);
        // From the second row on "xx" is already the loaded language, so choosing it again has to
        // reread the file for the new contents to show.
        exp_set_language("xx");
        ASSERT_EQ(exp_state.descriptions.size(), c.ids.size()) << c.name;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(exp_state.descriptions[i].id, c.ids[i]) << c.name;
            EXPECT_LE(std::string(exp_get_title(c.ids[i])).size(), 20u) << c.name;
            EXPECT_LE(std::string(exp_get_description(c.ids[i])).size(), 100u) << c.name;
        }
    }
    write_bytes(in_game("exp.desc.xx"), unterminated);
    exp_set_language("xx");
    // The last byte of each field is given up to the terminator: 21 bytes of 0xFF read as 20
    // characters, and 101 read as 100.
    EXPECT_EQ(std::string(exp_get_title(5)), std::string(20, '\xFF'));
    EXPECT_EQ(std::string(exp_get_description(5)), std::string(100, '\xFF'));

    // A folder where the file should be counts as no texts, and those loaded from "xx" must be
    // gone as well.
    make_directory(in_game("exp.desc.dir"));
    exp_set_language("dir");
    EXPECT_TRUE(exp_state.descriptions.empty());
}

TEST_F(Descriptions, TheBaseLanguageIsTheFirstLineOfItsFile)
{
    const struct {
        const char *name;
        Bytes lang;
        std::string base;
    } cases[] = {
        {"plain", Bytes{'e', 's'}, "es"},
        {"first line only", Bytes{'e', 's', '\n', 'e', 'n'}, "es"},
        {"empty", Bytes(), ""},
        {"a zero byte ends it", Bytes{'e', 0, 's'}, "e"},
        {"at most 1023 bytes", Bytes(3000, 'b'), std::string(1023, 'b')},
    };
    for (const auto &c : cases) {
        enter_new_folder();
        make_directory(GAME_DIR);
        write_bytes(in_game("exp.lang"), c.lang);
        // The game folder and exp.lang exist already, yet the start answers 1 because there is no
        // exp.dat. The base is read all the same.
        ASSERT_EQ(start(), 1) << c.name;
        EXPECT_EQ(exp_state.base_language, c.base) << c.name;
    }
}
