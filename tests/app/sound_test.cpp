// The sound effects: the reader of their files, the mixer and its volume, which effect each moment of
// the game plays, and the menu's switch and the volume keys.
#include "app/device/sound.h"
#include "app/device/wav_file.h"
#include "app/engine_binding.h"
#include "app/frame_loop.h"
#include "app/screen/redraw.h"
#include "app/session/frame_input.h"
#include "app/store/settings_file.h"
#include "events.h"
#include "exp/exp.h"
#include "exp/popup.h"
#include "game/output.h"
#include "screen_fixture.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<int16_t> effect_samples(SoundEffect effect)
{
    std::vector<int16_t> samples;
    const std::vector<unsigned char> bytes = file_bytes(std::string("sounds/") + sound_file(effect));
    EXPECT_EQ(parse_wav(bytes.data(), bytes.size(), samples), nullptr) << sound_file(effect);
    return samples;
}

void write_bytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream(path, std::ios::binary).write((const char *)bytes.data(), (std::streamsize)bytes.size());
}

void put_le32(std::vector<unsigned char> &bytes, std::size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        bytes[at + i] = (unsigned char)(v >> (8 * i));
}

// A WAV file of our format holding samples, built byte by byte.
std::vector<unsigned char> wav_of(const std::vector<int16_t> &samples)
{
    std::vector<unsigned char> b(44);
    std::memcpy(&b[0], "RIFF", 4);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put_le32(b, 16, 16);
    b[20] = 1, b[22] = 1;
    put_le32(b, 24, SOUND_RATE);
    put_le32(b, 28, 2 * SOUND_RATE);
    b[32] = 2, b[34] = 16;
    std::memcpy(&b[36], "data", 4);
    put_le32(b, 40, (uint32_t)(2 * samples.size()));
    for (int16_t s : samples) {
        b.push_back((unsigned char)(s & 0xff));
        b.push_back((unsigned char)((uint16_t)s >> 8));
    }
    put_le32(b, 4, (uint32_t)(b.size() - 8));
    return b;
}

}  // namespace

// Every damage a file can take is refused with a reason, and nothing is read past the bytes given.
TEST(SoundFile, ReadsOurFormatAndRefusesEveryDamage)
{
    const std::vector<unsigned char> good = wav_of({1000, -1000, 32767, -32768});
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        bool accepted;
    };
    auto changed = [&](std::size_t at, uint32_t v) {
        std::vector<unsigned char> b = good;
        put_le32(b, at, v);
        return b;
    };
    std::vector<unsigned char> with_list = good;
    // An odd-length chunk before the format is skipped with its pad byte.
    const unsigned char list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    with_list.insert(with_list.begin() + 12, list, list + sizeof list);
    put_le32(with_list, 4, (uint32_t)(with_list.size() - 8));
    std::vector<unsigned char> samples_first(good.begin(), good.begin() + 12);
    samples_first.insert(samples_first.end(), good.begin() + 36, good.end());
    samples_first.insert(samples_first.end(), good.begin() + 12, good.begin() + 36);
    const Case cases[] = {
        {"our own file", good, true},
        {"a chunk of odd length before the format", with_list, true},
        {"empty", {}, false},
        {"only the RIFF header", std::vector<unsigned char>(good.begin(), good.begin() + 12), false},
        {"cut in its samples", std::vector<unsigned char>(good.begin(), good.end() - 1), false},
        {"a RIFF length past the end", changed(4, (uint32_t)good.size()), false},
        {"a data length past the end", changed(40, 10), false},
        {"a data length near 4 GB", changed(40, 0xfffffffe), false},
        {"a format length near 4 GB", changed(16, 0xfffffff0), false},
        {"stereo", changed(20, 0x00020001), false},
        {"44,100 Hz", changed(24, 44100), false},
        {"8-bit", changed(32, 0x00080001), false},
        {"not PCM", changed(20, 0x00010003), false},
        {"an odd number of sample bytes", changed(40, 7), false},
        {"samples before their format", samples_first, false},
        {"not RIFF", changed(0, 0x58464952), false},
    };
    for (const Case &c : cases) {
        // A copy of exactly the file's bytes, so that the sanitizer sees a read past them.
        std::vector<unsigned char> exact(c.bytes);
        std::vector<int16_t> samples;
        const char *why = parse_wav(exact.data(), exact.size(), samples);
        EXPECT_EQ(why == nullptr, c.accepted) << c.what << ": " << (why ? why : "accepted");
        if (c.accepted)
            EXPECT_EQ(samples, (std::vector<int16_t>{1000, -1000, 32767, -32768})) << c.what;
        else
            EXPECT_TRUE(samples.empty()) << c.what;
    }

    // An effect may last two seconds to the sample, and not one sample more.
    for (std::size_t count : {std::size_t(MAX_SOUND_SAMPLES), std::size_t(MAX_SOUND_SAMPLES) + 1}) {
        std::vector<unsigned char> bytes = wav_of(std::vector<int16_t>(count, 7));
        std::vector<int16_t> samples;
        const char *why = parse_wav(bytes.data(), bytes.size(), samples);
        EXPECT_EQ(why == nullptr, count == MAX_SOUND_SAMPLES) << count << " samples: " << (why ? why : "accepted");
        EXPECT_EQ(samples.size(), count == MAX_SOUND_SAMPLES ? count : 0u) << count << " samples";
    }
}

// The effects as generated: short, and quiet enough that any two at once at full volume do not clip.
TEST(SoundFile, EffectsAreShortAndTwoAtOnceNeverClip)
{
    int loudest = 0, second = 0;
    for (int e = 0; e < SOUND_EFFECTS; e++) {
        const std::vector<int16_t> samples = effect_samples((SoundEffect)e);
        const double seconds = samples.size() / (double)SOUND_RATE;
        const double most = e == SOUND_WIN ? 1.2 : e == SOUND_LAY || e == SOUND_CURSOR ? 0.1 : 1.0;
        EXPECT_GT(seconds, 0.02) << sound_file((SoundEffect)e);
        EXPECT_LE(seconds, most) << sound_file((SoundEffect)e);
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs((int)s));
        if (peak > loudest)
            second = loudest, loudest = peak;
        else if (peak > second)
            second = peak;
    }
    EXPECT_LT(loudest + second, 32767);
}

class SoundTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        reset_sound();
        reset_remembered_settings();
        exp_internal::popup_reset();
        ASSERT_EQ(load_sound_effects("sounds"), nullptr);
    }
    void TearDown() override
    {
        reset_sound();
        exp_internal::popup_reset();
    }

    // The next count samples of the mixer.
    static std::vector<int16_t> mixed(std::size_t count)
    {
        std::vector<int16_t> out(count);
        mix_sound(out.data(), (int)count);
        return out;
    }
    // What the mixer plays of effect alone at volume step.
    static std::vector<int16_t> scaled(SoundEffect effect, int step)
    {
        std::vector<int16_t> out = effect_samples(effect);
        for (int16_t &s : out)
            s = (int16_t)(s * volume_gain(step) / 256);
        return out;
    }
    // SDL's dummy audio device, which the switch opens paused until the next frame: with no frame run,
    // what is queued stays for mixed() to read.
    static void use_dummy_device()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(start_sound());
    }
    // The player's way to sound, which starts off: the menu's switch tapped, and the volume's sound it
    // answers with heard out.
    static void switch_on_in_menu()
    {
        screen_mode = MENU_SCREEN;
        carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
        ASSERT_EQ(sound_on, 1);
        mixed(effect_samples(SOUND_VOLUME).size());
    }
};

TEST_F(SoundTest, EachVolumeStepScalesTheSamplesAndTheTopOneIsTheFile)
{
    EXPECT_EQ(volume_gain(VOLUME_STEPS), 256);
    for (int step = 1; step <= VOLUME_STEPS; step++) {
        if (step > 1) {
            EXPECT_GT(volume_gain(step), volume_gain(step - 1));
        }
        sound_volume = step;
        queue_sound(SOUND_VOLUME);
        const std::vector<int16_t> expected = scaled(SOUND_VOLUME, step);
        EXPECT_EQ(mixed(expected.size()), expected) << "step " << step;
        EXPECT_EQ(mixed(300), std::vector<int16_t>(300, 0)) << "silence after the effect, step " << step;
    }
}

TEST_F(SoundTest, VoicesAddUpAndAFifthTakesThePlaceOfTheOneFurthestAlong)
{
    sound_volume = VOLUME_STEPS;
    const std::vector<int16_t> lay = effect_samples(SOUND_LAY), capture = effect_samples(SOUND_CAPTURE);
    queue_sound(SOUND_LAY);
    queue_sound(SOUND_CAPTURE);
    std::vector<int16_t> both = mixed(lay.size());
    for (std::size_t i = 0; i < lay.size(); i++)
        ASSERT_EQ(both[i], lay[i] + capture[i]) << i;

    reset_sound();
    ASSERT_EQ(load_sound_effects("sounds"), nullptr);
    sound_volume = VOLUME_STEPS;
    // The sweep in the second voice is the furthest along once the cursor's tick in the first has ended.
    queue_sound(SOUND_CURSOR);
    queue_sound(SOUND_SWEEP);
    mixed(1000);
    for (int i = 0; i < MIXER_VOICES - 1; i++)
        queue_sound(SOUND_CURSOR);
    queue_sound(SOUND_VOLUME);  // the fifth: the sweep gives way
    const std::vector<int16_t> cursor = effect_samples(SOUND_CURSOR), volume = effect_samples(SOUND_VOLUME);
    const std::vector<int16_t> out = mixed(volume.size());
    for (std::size_t i = 0; i < out.size(); i++)
        ASSERT_EQ(out[i], volume[i] + (i < cursor.size() ? 3 * cursor[i] : 0)) << i;
}

TEST_F(SoundTest, AMissingOrDamagedFileLeavesTheGameSilentAndNamesTheFile)
{
    char dir[] = "/tmp/tolvanda-sound-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = dir;
    for (int e = 0; e < SOUND_EFFECTS; e++)
        write_bytes(folder + "/" + sound_file((SoundEffect)e),
                    file_bytes(std::string("sounds/") + sound_file((SoundEffect)e)));
    ASSERT_EQ(load_sound_effects(folder.c_str()), nullptr);

    std::vector<unsigned char> cut = file_bytes(folder + "/escoba.wav");
    cut.resize(cut.size() / 2);
    write_bytes(folder + "/escoba.wav", cut);
    const char *why = load_sound_effects(folder.c_str());
    ASSERT_NE(why, nullptr);
    EXPECT_NE(std::string(why).find("escoba.wav is damaged"), std::string::npos) << why;
    queue_sound(SOUND_LAY);
    EXPECT_EQ(mixed(500), std::vector<int16_t>(500, 0)) << "no effect stays loaded";

    std::remove((folder + "/carta.wav").c_str());
    why = load_sound_effects(folder.c_str());
    ASSERT_NE(why, nullptr);
    EXPECT_NE(std::string(why).find("cannot read " + folder + "/carta.wav"), std::string::npos) << why;
    EXPECT_EQ(system(("rm -rf " + folder).c_str()), 0);
}

// Which effect each engine event plays, through the device as the game opens it.
TEST_F(SoundTest, EachMoveOfTheEngineSoundsItsEffect)
{
    use_dummy_device();
    switch_on_in_menu();
    sound_volume = VOLUME_STEPS;
    struct Case {
        const char *what;
        MoveEventKind kind;
        int player, slot, taken, on_table;
        int expected;  // -1: silence
    };
    const Case cases[] = {
        {"a card laid", EVENT_LAY, 0, 3, 0, 3, SOUND_LAY},
        {"a full table takes no card", EVENT_LAY, 1, -1, 0, 21, -1},
        {"a capture leaving cards", EVENT_CAPTURE, 1, -1, 2, 3, SOUND_CAPTURE},
        {"a capture of the whole table", EVENT_CAPTURE, 0, -1, 3, 3, SOUND_SWEEP},
        {"a steal leaving cards", EVENT_STEAL, 2, -1, 2, 4, SOUND_STEAL},
        {"a steal of the whole table", EVENT_STEAL, 1, -1, 2, 2, SOUND_SWEEP},
        {"the opening sweep", EVENT_OPENING, 1, -1, 4, 4, SOUND_OPENING},
        {"the human's side wins", EVENT_WIN, 0, -1, 0, 0, SOUND_WIN},
        {"the other side wins", EVENT_WIN, 1, -1, 0, 0, SOUND_LOSE},
        {"a new hand is dealt", EVENT_HAND, 0, -1, 0, 4, -1},
        {"a hand is scored", EVENT_SCORE, -1, -1, 0, 0, -1},
    };
    for (const Case &c : cases) {
        for (int slot = 0; slot < TABLE_SLOTS; slot++)
            game.table[slot] = slot < c.on_table ? card(slot % 4, slot % 10) : empty_card();
        MoveEvent event{};
        event.kind = c.kind;
        event.player = c.player;
        event.slot = c.slot;
        event.count = c.taken;
        play_event_sound(&event);
        const std::vector<int16_t> expected = c.expected < 0 ? std::vector<int16_t>(400, 0)
                                                             : effect_samples((SoundEffect)c.expected);
        EXPECT_EQ(mixed(expected.size()), expected) << c.what;
        EXPECT_EQ(mixed(400), std::vector<int16_t>(400, 0)) << c.what << ": one effect only";
    }
}

// The unlock sounds in the frame its popup is first drawn, once; the greeting and a switched-off
// popup make no sound.
TEST_F(SoundTest, AnAchievementSoundsWhenItsPopupBegins)
{
    use_dummy_device();
    switch_on_in_menu();
    sound_volume = VOLUME_STEPS;
    bind_engine_output();
    const std::vector<int16_t> unlock = effect_samples(SOUND_UNLOCK);
    exp_popup_notify(0, 0, "Hola", "");
    exp_popup_notify(5, 20, "Los cuatro sietes", "Todos los sietes");
    exp_popup_draw();
    EXPECT_EQ(mixed(unlock.size()), std::vector<int16_t>(unlock.size(), 0)) << "the greeting";
    exp_internal::popup_queue.pop_front();
    EXPECT_EQ(mixed(100), std::vector<int16_t>(100, 0)) << "queued, not yet drawn";
    exp_popup_draw();
    EXPECT_EQ(mixed(unlock.size()), unlock) << "its first frame";
    exp_popup_draw();
    EXPECT_EQ(mixed(unlock.size()), std::vector<int16_t>(unlock.size(), 0)) << "its later frames";

    exp_internal::popup_queue.clear();
    exp_popup_enable(0);
    exp_popup_notify(6, 20, "Todos los oros", "Todos los oros");
    exp_popup_draw();
    EXPECT_EQ(mixed(unlock.size()), std::vector<int16_t>(unlock.size(), 0)) << "popups switched off";
}

// The game starts silent, the switch shown off; turned on, it speaks, and turned off, it silences
// everything, what plays too.
TEST_F(SoundTest, TheSwitchStartsOffSilencesEverythingAndSpeaksWhenTurnedOn)
{
    use_dummy_device();
    EXPECT_EQ(sound_on, 0) << "a fresh start";
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_sound_switch[0], 225, 195)) << "a fresh start";
    for (SoundEffect e : {SOUND_SWEEP, SOUND_CURSOR})
        play_sound(e);
    handle_event(key(SDLK_MINUS));
    EXPECT_EQ(sound_volume, DEFAULT_VOLUME - 1) << "the volume steps before the switch is on";
    EXPECT_EQ(mixed(30000), std::vector<int16_t>(30000, 0)) << "nothing plays before the switch is on";

    // The menu's switch, turned on and off, then reached by the cursor from the start button.
    screen_mode = MENU_SCREEN;
    carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
    EXPECT_EQ(sound_on, 1);
    const std::vector<int16_t> tapped_on = scaled(SOUND_VOLUME, DEFAULT_VOLUME - 1);
    EXPECT_EQ(mixed(tapped_on.size()), tapped_on) << "the volume's sound says it is on";
    play_sound(SOUND_SWEEP);
    mixed(50);
    carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(mixed(2000), std::vector<int16_t>(2000, 0)) << "what was playing stops";
    for (SoundEffect e : {SOUND_LAY, SOUND_CAPTURE, SOUND_CURSOR, SOUND_UNLOCK})
        play_sound(e);
    handle_event(key(SDLK_PLUS));
    EXPECT_EQ(sound_volume, 4) << "the volume still steps";
    EXPECT_EQ(mixed(30000), std::vector<int16_t>(30000, 0)) << "nothing plays while off";
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_sound_switch[0], 225, 195));

    handle_event(key(SDLK_DOWN));  // shows the cursor on the start button
    handle_event(key(SDLK_DOWN));  // and moves it to the switch
    handle_event(key(SDLK_RETURN));
    EXPECT_EQ(sound_on, 1);
    const std::vector<int16_t> on = scaled(SOUND_VOLUME, 4);
    EXPECT_EQ(mixed(on.size()), on) << "the volume's sound says it is on";
    redraw_screen(screen);
    EXPECT_TRUE(shows(images.menu_sound_switch[1], 225, 195));
    EXPECT_TRUE(shows(images.menu_play_button, 225, 175)) << "the start button keeps its place";
}

// The device is open only while the switch is on: from the start when the remembered setting has it on,
// or from the tap that turns it on, and let go of by the tap that turns it off. Opened, it plays from the
// next frame on.
TEST_F(SoundTest, TheDeviceIsOpenOnlyWhileTheSwitchIsOn)
{
    use_dummy_device();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a start with the sound off opens nothing";
    screen_mode = MENU_SCREEN;
    carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED) << "switched on";
    begin_frame();
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING) << "the frame after";
    carry_out_menu_request({MENU_TOGGLE_SOUND, OPTION_PLAYERS});
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED) << "switched off";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "switched off";

    reset_sound();
    sound_on = 1;
    EXPECT_TRUE(start_sound());
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED) << "a start with the sound on";
    stop_sound();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the end of the game";
}

// '-', '+' (or '=') and the handheld's volume buttons 16 and 17 step the volume within its bounds,
// each step sounding at the new volume; the keypad's plus is the detail panel's.
TEST_F(SoundTest, VolumeKeysAndButtonsStepWithinBounds)
{
    use_dummy_device();
    switch_on_in_menu();
    struct Case {
        const char *what;
        SDL_Event event;
        int before, after;
    };
    const Case cases[] = {
        {"minus", key(SDLK_MINUS), 4, 3},
        {"minus at the bottom", key(SDLK_MINUS), 1, 1},
        {"plus", key(SDLK_PLUS), 2, 3},
        {"equals, the unshifted plus", key(SDLK_EQUALS), 3, 4},
        {"plus at the top", key(SDLK_PLUS), 5, 5},
        {"volume up button", joystick_button(16), 1, 2},
        {"volume down button", joystick_button(17), 5, 4},
    };
    for (const Case &c : cases) {
        sound_volume = c.before;
        handle_event(c.event);
        EXPECT_EQ(sound_volume, c.after) << c.what;
        const std::vector<int16_t> feedback = scaled(SOUND_VOLUME, c.after);
        EXPECT_EQ(mixed(feedback.size()), feedback) << c.what;
    }
    sound_volume = 3;
    handle_event(key(SDLK_KP_PLUS));
    EXPECT_EQ(sound_volume, 3);
    EXPECT_EQ(show_details, 1);
    EXPECT_EQ(mixed(500), std::vector<int16_t>(500, 0)) << "the panel's key is silent";
}
