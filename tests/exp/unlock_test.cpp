// Unlocking: once only, counted, stored in order, announced in the user's language or the base one.
#include "store_fixture.h"

#include <string>

using Unlock = StoreTest;

static const std::string DAT = std::string(GAME_DIR) + "exp.dat";
static const std::string SUMMARY = std::string(GAME_DIR) + "exp.summary";

// A game as it sets itself up at start-up: three achievements, Spanish texts for the first two.
static void register_catalogue()
{
    // A failed ASSERT returns from this helper only, so the calling test would carry on. The
    // points add up to 10 + 20 + 30 = 60, the registered total the summaries below expect.
    ASSERT_EQ(exp_register(1, 10, 0), 1);
    ASSERT_EQ(exp_register(2, 20, 0), 1);
    ASSERT_EQ(exp_register(3, 30, 0), 1);
    ASSERT_EQ(exp_set_description(1, "Uno", "El primero", "es"), 1);
    ASSERT_EQ(exp_set_description(2, "Dos", "El segundo", "es"), 1);
}

TEST_F(Unlock, AnAchievementIsEarnedStoredAndAnnouncedOnce)
{
    ASSERT_EQ(start("lang=es\n"), 1);
    register_catalogue();
    exp_set_callback(record_notice);

    exp_unlock(2);
    EXPECT_EQ(exp_is_unlocked(2), 1);
    EXPECT_EQ(exp_is_unlocked(1), 0);
    // Each record is id, points, reserved and unlocked, in order of registration; only the last
    // field of record 2 has changed.
    EXPECT_EQ(file_bytes(DAT), concat(concat(le32s({1, 10, 0, 0}), le32s({2, 20, 0, 1})), le32s({3, 30, 0, 0})));
    // Unlocked, registered, earned points, registered points, sessions: 1 of 3 achievements, 20 of
    // 60 points, first session.
    EXPECT_EQ(file_bytes(SUMMARY), le32s({1, 3, 20, 60, 1}));
    EXPECT_EQ(notices, (std::vector<Notice>{{2, 20, "Dos", "El segundo"}}));

    // Nothing of these writes a file or calls back.
    write_text("update", "unchanged");
    const Bytes dat = file_bytes(DAT);
    // 2 is already unlocked and the other five ids were never registered.
    for (const int id : {2, 0, 51, -1, 4, 50})
        exp_unlock(id);
    EXPECT_EQ(file_text("update"), "unchanged");
    EXPECT_EQ(file_bytes(DAT), dat);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(exp_state.unlocked_count, 1);
    EXPECT_EQ(exp_state.earned_points, 20);
}

TEST_F(Unlock, NothingHappensBeforeASessionStarted)
{
    write_text("exp.cfg", "name=Ana\n");
    EXPECT_EQ(exp_start_session("", "Night Cards 2"), 0);
    // The state is filled in directly with a record, a callback and a pending language, so that
    // only the missing session can hold the unlock back.
    exp_state.registry.push_back({1, 10, 0, 0});
    exp_state.unlock_callback = record_notice;
    exp_state.requested_language = "es";
    exp_unlock(1);
    EXPECT_EQ(exp_state.registry[0].unlocked, 0);
    EXPECT_EQ(exp_state.loaded_language, "");
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(exists("exp.dat"));
    EXPECT_FALSE(exists("update"));
}

TEST_F(Unlock, AnUnlockWithoutTextsOrCallbackIsCountedSilently)
{
    ASSERT_EQ(start("lang=es\n"), 1);
    register_catalogue();
    exp_set_callback(record_notice);
    exp_unlock(3);  // registered, no description
    EXPECT_EQ(exp_is_unlocked(3), 1);
    EXPECT_EQ(file_bytes(SUMMARY), le32s({1, 3, 30, 60, 1}));

    // Achievement 1 has Spanish texts, so here the missing callback alone keeps the unlock silent.
    exp_set_callback(nullptr);
    exp_unlock(1);
    EXPECT_EQ(exp_is_unlocked(1), 1);
    // The second unlock adds to the first: 30 + 10 = 40 points, 2 of 3.
    EXPECT_EQ(file_bytes(SUMMARY), le32s({2, 3, 40, 60, 1}));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Unlock, TheUsersLanguageIsLoadedFirstAndTheBaseServesWhenItHasNoFile)
{
    const struct {
        const char *name;
        std::string config;
        bool english_file;
        std::string shown_language;
        Notice notice;
    } cases[] = {
        {"the user's language has a file", "lang=en\n", true, "en", {1, 10, "One", "The first"}},
        {"no file for the user's language", "lang=fr\n", true, "es", {1, 10, "Uno", "El primero"}},
        {"the user asked for nothing", "name=\n", false, "es", {1, 10, "Uno", "El primero"}},
    };
    for (const auto &c : cases) {
        // A new folder and cleared memory keep one case's description files from serving the next.
        enter_new_folder();
        notices.clear();
        ASSERT_EQ(start(c.config), 1) << c.name;
        register_catalogue();
        if (c.english_file) {
            // English is written after Spanish, so the "fr" case also shows that the fallback is
            // not simply the language stored last.
            ASSERT_EQ(exp_set_description(1, "One", "The first", "en"), 1) << c.name;
        }
        exp_set_callback(record_notice);
        exp_unlock(1);
        // The fallback replaces the request too: with "lang=fr" it ends as "es".
        EXPECT_EQ(exp_state.requested_language, c.shown_language) << c.name;
        EXPECT_EQ(exp_state.loaded_language, c.shown_language) << c.name;
        EXPECT_EQ(notices, std::vector<Notice>{c.notice}) << c.name;
    }
}

TEST_F(Unlock, ALanguageChosenWithoutAFileShowsNothing)
{
    ASSERT_EQ(start("lang=es\n"), 1);
    register_catalogue();
    exp_set_callback(record_notice);
    // Unlike "lang=fr" in the configuration, a language set by this call does not fall back to
    // Spanish.
    exp_set_language("fr");
    exp_unlock(1);
    EXPECT_EQ(exp_is_unlocked(1), 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(exp_state.loaded_language, "fr");
}

TEST_F(Unlock, APendingLanguageChangeIsAppliedEvenForAnUnknownId)
{
    ASSERT_EQ(start("lang=en\n"), 1);
    register_catalogue();  // leaves the Spanish texts loaded
    // The session asked for "en" but the catalogue left "es" loaded. With no English file the
    // unlock settles both on "es", though 40 is not registered.
    exp_unlock(40);
    EXPECT_EQ(exp_state.loaded_language, "es");
    EXPECT_EQ(exp_state.requested_language, "es");
    EXPECT_EQ(exp_state.unlocked_count, 0);
}

// A callback that changes the language while it holds the texts it was given.
static std::vector<std::string> seen;
static void switch_language_and_read(int, int, const char *title, const char *description)
{
    // The switch must come before the read: texts pointing into the replaced descriptions would no
    // longer hold "Uno" by then.
    exp_set_language("other");
    seen.push_back(std::string(title) + "|" + description);
}

TEST_F(Unlock, TheTextsStayValidWhileTheCallbackReloadsDescriptions)
{
    ASSERT_EQ(start("lang=es\n"), 1);
    register_catalogue();
    // The list is static and outlives a test, so a repeated run in the same process would
    // otherwise find the earlier entry.
    seen.clear();
    exp_set_callback(switch_language_and_read);
    exp_unlock(1);
    EXPECT_EQ(seen, std::vector<std::string>{"Uno|El primero"});
}
