// The game's two languages: the table of texts, lines placed by their width, the language read from and
// written back to exp.cfg, the service's popup following the switch, and the menu's pictures per language.
#include "app/achievement_catalogue.h"
#include "app/menu_requests.h"
#include "app/screen/game_screen.h"
#include "app/screen/language.h"
#include "app/screen/records_screen.h"
#include "app/screen/redraw.h"
#include "app/screen/texts.h"
#include "app/store/language_file.h"
#include "app/store/records.h"
#include "exp/exp.h"
#include "exp/state.h"
#include "screen_fixture.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The settings functions take and return bytes, so the test's literals are turned into bytes too.
// The length comes from the string, so no terminator is added: "lang=English\n" gives 13 bytes.
std::vector<unsigned char> bytes_of(const std::string &text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The file is read in binary mode, so carriage returns and a missing last line feed reach the
// comparison as they are. A file that cannot be opened gives an empty string, the same as an empty
// file.
std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The conversions of a printf format, in order: a translation must take the same arguments.
std::string conversions(const char *format)
{
    std::string out;
    for (const char *c = format; *c; c++)
        if (*c == '%' && c[1]) {
            // The character after the percent sign is kept and stepped over at once: "%s: %d"
            // gives "sd", and "%%" gives a single "%" whose second sign does not open another
            // conversion. A lone percent sign at the end adds nothing.
            out += *++c;
        }
    return out;
}

class LanguageTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reset_language();
    }
    void TearDown() override
    {
        // The pictures are shared by the whole suite: the Spanish ones come back.
        ASSERT_EQ(load_menu_images(LANGUAGE_SPANISH), nullptr);
        reset_language();
    }

    // The ink a display's text adds to the redrawn game screen.
    InkBox notice_ink(Display display)
    {
        redraw_screen(screen);
        // The redrawn screen is copied before the display is shown, and every pixel that differs
        // afterwards counts as the display's ink. A pixel drawn in the colour already under it is
        // not counted.
        std::vector<Uint16> before(SCREEN_WIDTH * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++)
                before[y * SCREEN_WIDTH + x] = (Uint16)pixel(x, y);
        show_display(display);
        InkBox box;
        for (int y = 0; y < SCREEN_HEIGHT; y++)
            for (int x = 0; x < SCREEN_WIDTH; x++)
                if (pixel(x, y) != before[y * SCREEN_WIDTH + x])
                    box.add(x, y);
        // The display is ended before returning, since each case calls this once per language and
        // the second line has to be measured on its own.
        reset_display();
        return box;
    }
};

TEST_F(LanguageTest, EveryTextHasBothLanguagesInTheTablesOrder)
{
    for (int i = 0; i < TEXT_COUNT; i++) {
        SCOPED_TRACE("text " + std::to_string(i));
        EXPECT_EQ(texts[i].id, i) << "a row out of its place";
        for (int language = 0; language < LANGUAGE_COUNT; language++) {
            // This stops the test on a missing text, because the strlen below would read through
            // the null pointer.
            ASSERT_NE(texts[i].names[language], nullptr);
            EXPECT_GT(std::strlen(texts[i].names[language]), 0u);
        }
        // Both languages are filled in by the same call, so a conversion missing, added or moved
        // in one of them would read the wrong argument.
        EXPECT_EQ(conversions(texts[i].names[LANGUAGE_ENGLISH]), conversions(texts[i].names[LANGUAGE_SPANISH]));
    }
    // What the service keeps of an achievement's texts is cut at 20 and 100 bytes.
    for (const AchievementEntry &entry : achievement_catalogue)
        for (int language = 0; language < LANGUAGE_COUNT; language++) {
            // strlen counts bytes, as the service's limits do, so a letter encoded in two bytes
            // uses up two of the 20.
            EXPECT_LE(std::strlen(text_in(entry.title, (Language)language)), 20u) << entry.id;
            EXPECT_LE(std::strlen(text_in(entry.description, (Language)language)), 100u) << entry.id;
        }
}

TEST_F(LanguageTest, AnEnglishNoticeIsCentredWhereItsSpanishOneIs)
{
    human_to_move();
    const struct {
        const char *what;
        Display display;
        bool centred;  // false: the winner's lines share their left edge
    } cases[] = {
        {"the opening sweep", {DISPLAY_OPENING_SWEEP, 2, 1}, true},
        {"the last cards", {DISPLAY_LAST_CARDS, 1, -1}, true},
        {"the new hand", {DISPLAY_NEW_HAND, 4, -1}, true},
        {"the human's win", {DISPLAY_WINNER, 2, 0}, false},
        {"player 3's win", {DISPLAY_WINNER, 2, 2}, false},
    };
    for (const auto &c : cases) {
        // The language is set directly and not through switch_language, so only the texts change:
        // no picture is exchanged and no exp.cfg written.
        current_language = LANGUAGE_SPANISH;
        const InkBox spanish = notice_ink(c.display);
        current_language = LANGUAGE_ENGLISH;
        const InkBox english = notice_ink(c.display);
        // Both lines must have drawn something, or the comparisons below would be made on empty
        // boxes.
        ASSERT_GE(spanish.x1, 0) << c.what;
        ASSERT_GE(english.x1, 0) << c.what;
        // Lines of equal width would pass the centring check even if the English one simply reused
        // the Spanish left edge, so the widths have to differ for that check to prove anything.
        EXPECT_NE(english.x1 - english.x0, spanish.x1 - spanish.x0) << c.what << ": the two lines' widths differ";
        // The sum of the two edges is twice the centre, which avoids halving. Ink from 100 to 219
        // sums to 319 and ink from 110 to 208 to 318; a difference of up to 2 allows the centres
        // to lie one pixel apart.
        if (c.centred)
            EXPECT_LE(std::abs((english.x0 + english.x1) - (spanish.x0 + spanish.x1)), 2) << c.what;
        else
            EXPECT_EQ(english.x0, spanish.x0) << c.what;
        EXPECT_EQ(english.y0, spanish.y0) << c.what;
    }
}

// The card pictures of the seats at the table of players, hands full: the panel's lines stand clear of them.
static std::vector<SlotRect> seat_cards(int players)
{
    std::vector<SlotRect> cards;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        // The human's cards come from the layout, while the other seats' places are written out
        // here and have to follow the layout if it moves. For slot 2 they are x 191 in the top
        // row, y 124 at the right and y 169 at the left.
        cards.push_back(hand_slot_picture(slot));
        cards.push_back({123 + 34 * slot, 1, CARD_WIDTH, CARD_HEIGHT});
        if (players >= 3)
            cards.push_back({287, 20 + 52 * slot, CARD_WIDTH, CARD_HEIGHT});
        if (players == 4)
            cards.push_back({1, 65 + 52 * slot, CARD_WIDTH, CARD_HEIGHT});
    }
    return cards;
}

TEST_F(LanguageTest, EnglishPanelAndRecordsAreWholeOnScreenAndClearOfEachOther)
{
    current_language = LANGUAGE_ENGLISH;
    for (int p = 0; p < 4; p++)
        game.sheets[p] = ScoreSheet{40, 10, 4, 1, 10, 31};
    for (int players = 2; players <= 4; players++) {
        SCOPED_TRACE("players " + std::to_string(players));
        settings.player_count = players;
        // There is room for two sets of lines, because the totals are appended behind the panel's
        // lines further down.
        TextLine lines[2 * MAX_PANEL_LINES];
        const int count = detail_panel_lines(lines);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the first line begins with "Cards: ".
        EXPECT_EQ(std::string(lines[0].text).rfind("Cards: ", 0), 0u);
        const std::vector<InkBox> boxes = line_inks(lines, count);
        for (const SlotRect &card : seat_cards(players)) {
            // Two opposite corners span the whole picture. The last column is x + w - 1, so text
            // starting at x + w stands beside the card and not over it.
            InkBox picture;
            picture.add(card.x, card.y);
            picture.add(card.x + card.w - 1, card.y + card.h - 1);
            for (int i = 0; i < count; i++)
                EXPECT_TRUE(boxes[i].apart_from(picture))
                    << lines[i].text << " over the card at " << card.x << "," << card.y;
        }
        // The totals join the panel's lines only after the card check, so they are held clear of
        // the other lines but not compared with the cards.
        const int with_totals = count + total_lines(lines + count);
        expect_apart(lines, line_inks(lines, with_totals));
    }
    reset_records();
    // Every number of every level gets five digits, so that the columns are checked with wide
    // figures and not with the zeros of fresh records.
    for (auto &level : records.lines)
        for (RecordLine &line : level)
            line = RecordLine{99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999};
    // Each page of the levels: the second holds the third level alone.
    const char *headings[][2] = {{"Normal", "Expert"}, {"Master", nullptr}};
    for (int page = 0; page < 2; page++) {
        TextLine lines[MAX_RECORD_TEXTS];
        const int count = records_screen_lines(lines, table_record_levels(), page);
        EXPECT_STREQ(lines[0].text, "Records");
        for (int i = 0; i < 2 && headings[page][i] != nullptr; i++)
            EXPECT_STREQ(lines[1 + i].text, headings[page][i]) << "page " << page + 1;
        expect_apart(lines, line_inks(lines, count));
    }
    // The records are global, so the nines must not stay behind for the tests that run next.
    reset_records();
}

TEST_F(LanguageTest, SettingsLinesChooseAndKeepTheLanguage)
{
    const struct {
        const char *what;
        const char *before;
        Language read;
        const char *english;  // the file after choosing English
    } cases[] = {
        {"Spanish", "lang=Spanish\nname=Ana\n", LANGUAGE_SPANISH, "lang=English\nname=Ana\n"},
        {"English", "name=Ana\nlang=English\n", LANGUAGE_ENGLISH, "name=Ana\nlang=English\n"},
        {"the last line counts", "lang=English\nlang=French\n", LANGUAGE_SPANISH, "lang=English\nlang=English\n"},
        {"a carriage return", "lang=English\r\nname=Ana\r\n", LANGUAGE_ENGLISH, "lang=English\r\nname=Ana\r\n"},
        {"another language", "lang=German\nname=Ana", LANGUAGE_SPANISH, "lang=English\nname=Ana"},
        {"no lang line", "name=Ana\n", LANGUAGE_SPANISH, "name=Ana\nlang=English\n"},
        {"no lang line nor last line feed", "name=Ana", LANGUAGE_SPANISH, "name=Ana\nlang=English\n"},
        {"a lang line of another key", "language=English\n", LANGUAGE_SPANISH, "language=English\nlang=English\n"},
        {"empty", "", LANGUAGE_SPANISH, "lang=English\n"},
    };
    for (const auto &c : cases) {
        // The last lang line decides, and a value that is neither language reads as Spanish:
        // "lang=English" followed by "lang=French" gives Spanish.
        EXPECT_EQ(language_in_settings(bytes_of(c.before)), c.read) << c.what;
        // Writing changes the value in every lang line where it stands and leaves other keys and
        // line endings alone. Only without such a line is one appended, after a line feed if the
        // text lacks its last one.
        EXPECT_EQ(settings_with_language(bytes_of(c.before), LANGUAGE_ENGLISH), bytes_of(c.english)) << c.what;
        // Going through English must end where writing Spanish directly does, which need not be
        // the first text: "name=Ana" becomes "name=Ana\nlang=English\n" and then
        // "name=Ana\nlang=Spanish\n", so the appended line stays and is not added twice.
        EXPECT_EQ(settings_with_language(bytes_of(c.english), LANGUAGE_SPANISH),
                  settings_with_language(bytes_of(c.before), LANGUAGE_SPANISH))
            << c.what << ": and back";
    }
}

// A play directory with the game's pictures and an exp.cfg, the service's store in it.
class LanguageStoreTest : public LanguageTest {
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        source = here;
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/tolvanda-language-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        ASSERT_EQ(system(("ln -s " + source + "/bmps " + dir + "/bmps").c_str()), 0);
        // From here on, relative paths such as bmps/mjugar.bmp lead into the play directory.
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override
    {
        // The working directory goes back first, so that relative paths used by the base class's
        // TearDown lead to the source tree and the folder deleted below is no longer the current
        // one.
        ASSERT_EQ(chdir(source.c_str()), 0);
        LanguageTest::TearDown();
        exp_reset_state();
        // The bmps entry is a link, or a folder of links, and rm -rf removes links without
        // following them, so the pictures in the source tree stay.
        ASSERT_EQ(system(("rm -rf " + dir).c_str()), 0);
    }

    void start(const char *settings)
    {
        // The stream is a temporary that closes at the end of this statement, so the settings are
        // on disk before the language is read from them.
        std::ofstream(dir + "/exp.cfg") << settings;
        exp_reset_state();
        // This folder is not created by the fixture; the store's files are found under the play
        // directory itself, as the test that deletes the English descriptions shows.
        exp_state.root_dir = dir + "/no-card/";
        register_achievements();
        adopt_settings_language();
        exp_set_callback(record_unlock);
        // Clearing the title keeps one from an earlier run within the same test from meeting a
        // later expectation.
        unlocked_title.clear();
    }

    // A callback passed by its name alone carries no object, so this is a static member, and so is
    // the title it writes.
    static void record_unlock(int, int, const char *title, const char *) { unlocked_title = title; }

    std::string source, dir;
    static std::string unlocked_title;
};

std::string LanguageStoreTest::unlocked_title;

TEST_F(LanguageStoreTest, TheLanguageComesFromExpCfg)
{
    start("name=Ana\nlang=English\n");
    EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
    // Each step unlocks a different achievement, so no result depends on how the service treats
    // one that is already unlocked.
    exp_unlock(ACH_CRUSHING);
    EXPECT_EQ(unlocked_title, "Landslide.");

    // A store described in Spanish alone (an older game's) still gives English on the next run.
    start("lang=Spanish\n");
    EXPECT_EQ(current_language, LANGUAGE_SPANISH);
    exp_unlock(ACH_ALL_SEVENS);
    EXPECT_EQ(unlocked_title, "28.");
    // Without -f, rm fails when the file is absent, so this also checks that the Spanish run had
    // left English descriptions behind.
    ASSERT_EQ(system(("rm " + dir + "/quenvar_tolvanda/exp.desc.English").c_str()), 0);
    start("lang=English\n");
    EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
    exp_unlock(ACH_ALL_COINS);
    EXPECT_EQ(unlocked_title, "I am rich.");
}

TEST_F(LanguageStoreTest, TheFootersTapSwitchesTextsPicturesPopupAndExpCfg)
{
    start("lang=Spanish\nname=Ana\n");
    // The two files are loaded apart from the program's own set, so the screen can be compared
    // with what each language's picture really looks like.
    SDL_Surface *const spanish_play = SDL_LoadBMP("bmps/mjugar.bmp");
    SDL_Surface *const english_play = SDL_LoadBMP("bmps/en/mjugar.bmp");
    ASSERT_NE(english_play, nullptr);

    // Step 1. English: the footer says so, the menu shows the English pictures, the popup speaks it
    // and exp.cfg keeps the name.
    pointer_x = menu_footer_tap.x + menu_footer_tap.w / 2;
    pointer_y = menu_footer_tap.y + menu_footer_tap.h / 2;
    carry_out_menu_request(menu_request_at(pointer_x, pointer_y));
    EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
    EXPECT_STREQ(text(TEXT_FOOTER), "Tolvanda, by Quenvar.");
    // The screen is blanked so that no picture left by an earlier drawing can pass for one drawn
    // now.
    SDL_FillRect(screen, NULL, 0);
    draw_menu(screen);
    // The three checks go together: the program's current picture is on screen, it is the English
    // file's, and it is not the Spanish one's, which also shows that the two pictures can be told
    // apart.
    EXPECT_TRUE(shows(images.menu_play_button, 225, 175));
    EXPECT_TRUE(shows(english_play, 225, 175));
    EXPECT_FALSE(shows(spanish_play, 225, 175));
    EXPECT_EQ(file_text(dir + "/exp.cfg"), "lang=English\nname=Ana\n");
    EXPECT_STREQ(exp_get_language(), "English");
    exp_unlock(ACH_MASTER);
    EXPECT_EQ(unlocked_title, "Master.");

    // Step 2. A tap just outside the band changes nothing; one on it switches back.
    pointer_y = menu_footer_tap.y - 1;
    carry_out_menu_request(menu_request_at(pointer_x, pointer_y));
    EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
    pointer_y = menu_footer_tap.y;
    carry_out_menu_request(menu_request_at(pointer_x, pointer_y));
    EXPECT_EQ(current_language, LANGUAGE_SPANISH);
    SDL_FillRect(screen, NULL, 0);
    draw_menu(screen);
    EXPECT_TRUE(shows(spanish_play, 225, 175));
    EXPECT_EQ(file_text(dir + "/exp.cfg"), "lang=Spanish\nname=Ana\n");
    exp_unlock(ACH_WIN_ONE);
    EXPECT_EQ(unlocked_title, "Solitario.");
    SDL_FreeSurface(spanish_play);
    SDL_FreeSurface(english_play);
}

// The pictures kept at start-up serve every later switch, there and back, without reading a file: the
// folder of pictures is gone before the first switch.
TEST_F(LanguageStoreTest, KeptPicturesServeEverySwitch)
{
    SDL_Surface *const spanish_play = SDL_LoadBMP("bmps/mjugar.bmp");
    SDL_Surface *const english_play = SDL_LoadBMP("bmps/en/mjugar.bmp");
    ASSERT_NE(spanish_play, nullptr);
    ASSERT_NE(english_play, nullptr);
    // The set is loaded and kept while the link to the pictures still exists, since the switches
    // below have nothing to read from.
    release_images();
    ASSERT_EQ(load_images(), nullptr);
    keep_menu_images();
    start("lang=Spanish\nname=Ana\n");
    ASSERT_EQ(system(("rm " + dir + "/bmps").c_str()), 0);
    // Each entry is the language expected after a switch, starting from Spanish. The third switch
    // goes to English again, so a kept picture must outlast being replaced.
    for (const Language language : {LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_ENGLISH}) {
        ASSERT_TRUE(switch_language());
        ASSERT_EQ(current_language, language);
        SDL_FillRect(screen, NULL, 0);
        draw_menu(screen);
        EXPECT_TRUE(shows(language == LANGUAGE_ENGLISH ? english_play : spanish_play, 225, 175)) << language;
    }
    // The suite's pictures come back from the source tree.
    ASSERT_EQ(system(("ln -s " + source + "/bmps " + dir + "/bmps").c_str()), 0);
    SDL_FreeSurface(spanish_play);
    SDL_FreeSurface(english_play);
}

TEST_F(LanguageStoreTest, WithoutAllTheEnglishPicturesTheMenuStaysSpanish)
{
    // All but the last of the English pictures.
    const std::string bmps = dir + "/bmps";
    // The link to the whole folder gives way to a real folder with one link per picture, so
    // removing msonido.bmp deletes a link and not the source's file. The && chain stops at the
    // first failure, which the assertion below then reports.
    const std::string links = "rm " + bmps + " && mkdir -p " + bmps + "/en && ln -s " + source + "/bmps/*.bmp " + bmps +
                              " && ln -s " + source + "/bmps/en/*.bmp " + bmps + "/en && rm " + bmps +
                              "/en/msonido.bmp";
    ASSERT_EQ(system(links.c_str()), 0);
    // Pictures from this folder alone, none kept from an earlier switch of the suite's.
    release_images();
    ASSERT_EQ(load_images(), nullptr);
    keep_menu_images();
    start("lang=Spanish\nname=Ana\n");
    const ImageSet before = images;
    EXPECT_FALSE(switch_language());
    EXPECT_EQ(current_language, LANGUAGE_SPANISH);
    // The whole set is compared byte by byte, so a switch that had exchanged some pictures before
    // failing on the missing one would show here.
    EXPECT_EQ(std::memcmp(&images, &before, sizeof images), 0) << "a picture was replaced";
    EXPECT_EQ(file_text(dir + "/exp.cfg"), "lang=Spanish\nname=Ana\n");
}

}  // namespace
