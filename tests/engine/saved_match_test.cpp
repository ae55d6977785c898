// The saved match's bytes: a round trip over every setting, and every kind of bad file refused.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ai/expert.h"
#include "game/checksum.h"
#include "game/dice.h"
#include "game/invariants.h"
#include "game/rules.h"
#include "game/saved_match.h"
#include "tests/engine/recorder.h"
#include "tools/sim/play_loop.h"

// The match as it stood at the checkpoint chosen below, and what the state was then.
static int checkpoints_left;
static std::vector<uint8_t> taken;
static GameState taken_game;
static Dice taken_dice;
static SeenMoves taken_seen;

static void take_at_checkpoint(void)
{
    if (checkpoints_left-- == 0) {
        taken = encode_saved_match({7, 8, 9});
        taken_game = game;
        taken_dice = dice;
        taken_seen = seen_moves;
    }
}

// Plays a seeded match of these settings and keeps the bytes of its checkpoint number at.
static void save_at_checkpoint(const MatchSettings &rules, int at)
{
    reset_all_and_record();
    engine_output.checkpoint = take_at_checkpoint;
    settings = rules;
    seat_computer_players(level_player(rules.level));
    seed_dice(1234);
    checkpoints_left = at;
    taken.clear();
    play_match(SEAT0_CAPTURE);
    reset_engine_output();
}

static bool same_game(const GameState &a, const GameState &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;  // every field is an int32_t: no padding
}

// Field by field: a seen move has padding.
static bool same_seen(const SeenMoves &a, const SeenMoves &b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; i++) {
        const SeenMove &x = a.moves[i], &y = b.moves[i];
        if (x.player != y.player || x.hand_slot != y.hand_slot || x.card != y.card || x.held != y.held ||
            x.deck_left != y.deck_left || x.cards_in_hands != y.cards_in_hands || x.taken != y.taken ||
            std::memcmp(x.table, y.table, sizeof x.table) != 0 || std::memcmp(x.cards, y.cards, sizeof x.cards) != 0 ||
            std::memcmp(x.coins, y.coins, sizeof x.coins) != 0 || std::memcmp(x.sevens, y.sevens, sizeof x.sevens) != 0)
            return false;
    }
    return true;
}

TEST(SavedMatch, EverySettingComesBackAsItWas)
{
    for (int players = 2; players <= 4; players++)
        for (int target : {11, 21, 31})
            for (int rules = 0; rules <= 2; rules++)
                for (int level = 0; level <= 1; level++) {
                    const MatchSettings chosen{players, target, rules, level};
                    const std::string name = std::to_string(players) + " players to " + std::to_string(target) +
                                             ", rules " + std::to_string(rules) + ", level " + std::to_string(level);
                    // At the first moves and some thirty later.
                    for (int at : {3, 25 + players * 3}) {
                        save_at_checkpoint(chosen, at);
                        ASSERT_FALSE(taken.empty()) << name;
                        // The third rule set needs version 3; every other match is written as version 1.
                        EXPECT_EQ(taken[17], rules == RULES_NO_STEALS ? 3 : 1) << name;
                        SavedMatch saved;
                        std::string error;
                        ASSERT_TRUE(decode_saved_match(taken.data(), taken.size(), &saved, &error))
                            << name << ": " << error;
                        EXPECT_TRUE(same_game(saved.game, taken_game)) << name;
                        if (rules == RULES_NO_STEALS) {
                            EXPECT_TRUE(same_seen(saved.seen, taken_seen)) << name;
                        }
                        EXPECT_EQ(std::memcmp(&saved.settings, &chosen, sizeof chosen), 0) << name;
                        EXPECT_EQ(saved.dice.seed, 1234u) << name;
                        EXPECT_EQ(saved.dice.draws, taken_dice.draws) << name;
                        EXPECT_EQ(saved.program_part, (std::vector<uint8_t>{7, 8, 9})) << name;

                        // Put in play, it writes the very same bytes, and the dice go on where they were.
                        reset_game_state();
                        seed_dice(99);
                        restore_saved_match(saved);
                        EXPECT_EQ(encode_saved_match({7, 8, 9}), taken) << name;
                        seed_dice(1234);
                        for (uint64_t i = 0; i < taken_dice.draws; i++)
                            roll_dice();
                        const int due = roll_dice();
                        restore_saved_match(saved);
                        EXPECT_EQ(roll_dice(), due) << name;
                    }
                }
}

// The bytes of a sound match in the middle of a hand, changed by change and encoded again (with a
// right checksum, so that only the reader's judgement of the match refuses it).
static std::vector<uint8_t> encoded_after(void (*change)(void))
{
    save_at_checkpoint(MatchSettings{3, 21, RULES_COMPLETE, LEVEL_NORMAL}, 40);
    SavedMatch saved;
    std::string error;
    decode_saved_match(taken.data(), taken.size(), &saved, &error);
    restore_saved_match(saved);
    change();
    return encode_saved_match({});
}

static int slot_of_first_table_card(void)
{
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        if (is_occupied(game.table[slot]))
            return slot;
    return 0;
}

TEST(SavedMatch, ImpossibleMatchesAreRefusedByName)
{
    const struct {
        const char *name;
        void (*change)(void);
        const char *error;
    } cases[] = {
        {"a card in two places", [] { game.hands[0][0] = game.deck[DECK_SIZE - 1]; }, "places"},
        {"a card missing", [] { game.table[slot_of_first_table_card()].suit = EMPTY_SUIT; }, "in 0 places"},
        {"a card twice in the deck", [] { game.deck[0] = game.deck[1]; }, "times in the deck"},
        {"a card out of range", [] { game.table[slot_of_first_table_card()].rank = 10; }, "holds no card"},
        {"the sheets disagree with the captures", [] { game.sheets[1].cards++; }, "disagree"},
        {"coins that disagree", [] { game.sheets[2].coins++; }, "disagree"},
        {"a player number out of range", [] { game.current_player = 3; }, "current player 3"},
        {"an opening flag that is no flag", [] { game.opening_pending = 2; }, "opening flag 2"},
        {"a last capturer out of range", [] { game.last_capturer = 7; }, "last capturer 7"},
        {"four players' worth of sheets", [] { game.sheets[3].points = 1; }, "player 4"},
        {"a deal pointer between deals", [] { game.next_card++; }, "next card"},
        {"a player count of five", [] { settings.player_count = 5; }, "player count 5"},
        {"a target of 15", [] { settings.target_points = 15; }, "target 15"},
        {"a level of 3", [] { settings.level = 3; }, "level 3"},
        {"a rule set of 3", [] { settings.rule_set = 3; }, "rule set 3"},
        {"a match already won", [] { game.sheets[1].points = 40; }, "already won"},
        {"a negative score", [] { game.sheets[0].points = -1; }, "out of range"},
        {"a mark that is no flag", [] { game.table[slot_of_first_table_card()].marked = 2; }, "holds no card"},
        {"more captures since the deal than captured", [] { game.captures_since_deal = 41; }, "captures since"},
    };
    for (const auto &c : cases) {
        const std::vector<uint8_t> bytes = encoded_after(c.change);
        SavedMatch saved;
        std::string error;
        EXPECT_FALSE(decode_saved_match(bytes.data(), bytes.size(), &saved, &error)) << c.name;
        EXPECT_EQ(error.rfind("an impossible match: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // The unchanged match is sound, so each refusal above is its change's.
    const std::vector<uint8_t> sound = encoded_after([] {});
    SavedMatch saved;
    std::string error;
    EXPECT_TRUE(decode_saved_match(sound.data(), sound.size(), &saved, &error)) << error;
}

// The moves seen this hand, which version 3 keeps, are refused too when no hand could have made them.
TEST(SavedMatch, SeenMovesNoHandCouldMakeAreRefused)
{
    const struct {
        const char *name;
        void (*change)(SeenMove &first);
        const char *error;
    } cases[] = {
        {"a card from a slot the mover did not hold",
         [](SeenMove &m) { m.held = static_cast<int8_t>(m.held & ~(1 << m.hand_slot)); }, "no hand could make"},
        {"a mover beyond the table", [](SeenMove &m) { m.player = 2; }, "no hand could make"},
        {"a card out of range", [](SeenMove &m) { m.card = 40; }, "no hand could make"},
        {"a take from an empty slot", [](SeenMove &m) { m.taken |= 1u << (TABLE_SLOTS - 1); }, "empty slot"},
        {"a sheet of eleven coins", [](SeenMove &m) { m.coins[1] = 11; }, "sheets"},
    };
    for (const auto &c : cases) {
        save_at_checkpoint(MatchSettings{2, 21, RULES_SIMPLE, LEVEL_MAESTRO}, 20);
        SavedMatch saved;
        std::string error;
        ASSERT_TRUE(decode_saved_match(taken.data(), taken.size(), &saved, &error)) << error;
        ASSERT_GT(saved.seen.count, 0);
        restore_saved_match(saved);
        c.change(seen_moves.moves[0]);
        const std::vector<uint8_t> bytes = encode_saved_match({});
        EXPECT_FALSE(decode_saved_match(bytes.data(), bytes.size(), &saved, &error)) << c.name;
        EXPECT_EQ(error.rfind("an impossible match: a seen move", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(SavedMatch, DamagedFilesAreRefused)
{
    save_at_checkpoint(MatchSettings{2, 31, RULES_SIMPLE, LEVEL_EXPERT}, 20);
    const std::vector<uint8_t> good = taken;
    SavedMatch saved;
    std::string error;
    ASSERT_TRUE(decode_saved_match(good.data(), good.size(), &saved, &error)) << error;

    // Every length short of the whole, and every byte flipped: never accepted.
    for (size_t size = 0; size < good.size(); size++)
        EXPECT_FALSE(decode_saved_match(good.data(), size, &saved, &error)) << "cut to " << size;
    for (size_t at = 0; at < good.size(); at++) {
        std::vector<uint8_t> bad = good;
        bad[at] ^= 0x20;
        EXPECT_FALSE(decode_saved_match(bad.data(), bad.size(), &saved, &error)) << "byte " << at;
    }

    // The length of the program's own part, just before it and the checksum, set to n and the checksum
    // made right again: only the length disagrees with the bytes there.
    auto with_part_length = [&](uint32_t n) {
        std::vector<uint8_t> b = good;
        const size_t length_at = b.size() - 4 - 3 - 4;
        for (int i = 0; i < 4; i++)
            b[length_at + i] = static_cast<uint8_t>(n >> (8 * i));
        const uint32_t crc = crc32_of(b.data(), b.size() - 4);
        for (int i = 0; i < 4; i++)
            b[b.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
        return b;
    };
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
        const char *error;
    } cases[] = {
        {"empty", {}, "not a saved match"},
        {"its own part said longer than the bytes there", with_part_length(4), "damaged (its own part is 4 bytes)"},
        {"its own part said shorter than the bytes there", with_part_length(2), "damaged (its own part is 2 bytes)"},
        {"another file", std::vector<uint8_t>(good.begin() + 1, good.end()), "not a saved match"},
        {"cut after the magic line", std::vector<uint8_t>(good.begin(), good.begin() + 19), "truncated"},
        {"cut in the middle", std::vector<uint8_t>(good.begin(), good.begin() + 300), "damaged (checksum)"},
        {"cut inside the length of its own part, the checksum made right",
         [&] {
             std::vector<uint8_t> b(good.begin(), good.end() - 4 - 3 - 2);
             const uint32_t crc = crc32_of(b.data(), b.size());
             for (int i = 0; i < 4; i++)
                 b.push_back(static_cast<uint8_t>(crc >> (8 * i)));
             return b;
         }(),
         "truncated"},
        {"a byte too many",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }(),
         "damaged (checksum)"},
        {"version 4",
         [&] {
             auto b = good;
             b[17] = 4;
             return b;
         }(),
         "version 4, this game reads 1 to 3"},
        {"version 0",
         [&] {
             auto b = good;
             b[17] = 0;
             return b;
         }(),
         "version 0, this game reads 1 to 3"},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(decode_saved_match(c.bytes.data(), c.bytes.size(), &saved, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

// The format is on players' cards: a file the game wrote before reads back and is written again byte for
// byte, and a seeded match's bytes are the ones the game has always written for it.
TEST(SavedMatch, TheBytesOnPlayersCardsStayTheSame)
{
    std::ifstream file(TOLVANDA_SOURCE_DIR "/tests/fuzz/seeds/saved_match_fuzz/four_players_experto.sav",
                       std::ios::binary);
    const std::vector<uint8_t> written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    SavedMatch saved;
    std::string error;
    ASSERT_TRUE(decode_saved_match(written.data(), written.size(), &saved, &error)) << error;
    const MatchSettings four_experto{4, 31, RULES_COMPLETE, LEVEL_EXPERT};
    EXPECT_EQ(std::memcmp(&saved.settings, &four_experto, sizeof four_experto), 0);
    reset_game_state();
    restore_saved_match(saved);
    EXPECT_EQ(encode_saved_match(saved.program_part), written);

    save_at_checkpoint(MatchSettings{3, 21, RULES_SIMPLE, LEVEL_NORMAL}, 30);
    // Its checksum, the last four bytes, stands for every byte before it.
    EXPECT_EQ(taken.size(), 489u);
    EXPECT_EQ(crc32_of(taken.data(), taken.size() - 4), 0x246fd737u);
}

// The bytes of a version-3 file with what was seen cut out and the version byte set to version, the
// checksum made right: a file of an older version, as that version wrote it.
static std::vector<uint8_t> without_seen(const std::vector<uint8_t> &bytes, int seen_count, int version)
{
    // The program's part of three bytes and its length, then the checksum, follow what was seen.
    const size_t seen_size = 1 + static_cast<size_t>(seen_count) * 43, after = 4 + 3 + 4;
    std::vector<uint8_t> b(bytes.begin(), bytes.end() - static_cast<long>(after + seen_size));
    b.insert(b.end(), bytes.end() - static_cast<long>(after), bytes.end() - 4);
    b[17] = static_cast<uint8_t>(version);
    const uint32_t crc = crc32_of(b.data(), b.size());
    for (int i = 0; i < 4; i++)
        b.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return b;
}

// Version 1, as the game wrote it before the third rule set, still loads and is written again byte for
// byte; a match of the third rule set or the third level goes round as version 3, with the moves seen
// this hand. Version 2 held the same but those moves: it loads with nothing seen. A version-1 file is
// refused by the option version 1 lacks.
TEST(SavedMatch, BothVersionsRead)
{
    std::ifstream file(TOLVANDA_SOURCE_DIR "/tests/engine/fixtures/saved_match_v1.sav", std::ios::binary);
    const std::vector<uint8_t> first{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_EQ(first[17], 1);
    SavedMatch saved;
    std::string error;
    ASSERT_TRUE(decode_saved_match(first.data(), first.size(), &saved, &error)) << error;
    const MatchSettings two_to_eleven{2, 11, RULES_COMPLETE, LEVEL_NORMAL};
    EXPECT_EQ(std::memcmp(&saved.settings, &two_to_eleven, sizeof two_to_eleven), 0);
    EXPECT_EQ(saved.dice.seed, 4321u);
    EXPECT_EQ(saved.program_part, (std::vector<uint8_t>{1, 2, 5, 0}));
    reset_game_state();
    restore_saved_match(saved);
    EXPECT_EQ(encode_saved_match(saved.program_part), first);

    const struct {
        const char *name;
        MatchSettings chosen;
        const char *lacking;  // the first option version 1 cannot hold
    } beyond[] = {
        {"without steals", {3, 21, RULES_NO_STEALS, LEVEL_EXPERT}, "rules"},
        {"at Maestro", {2, 31, RULES_SIMPLE, LEVEL_MAESTRO}, "level"},
        {"at Maestro without steals", {4, 11, RULES_NO_STEALS, LEVEL_MAESTRO}, "rules"},
    };
    for (const auto &c : beyond) {
        save_at_checkpoint(c.chosen, 20);
        ASSERT_EQ(taken[17], 3) << c.name;
        ASSERT_TRUE(decode_saved_match(taken.data(), taken.size(), &saved, &error)) << c.name << ": " << error;
        EXPECT_EQ(std::memcmp(&saved.settings, &c.chosen, sizeof c.chosen), 0) << c.name;
        EXPECT_TRUE(same_game(saved.game, taken_game)) << c.name;
        ASSERT_GT(saved.seen.count, 0) << c.name;
        EXPECT_TRUE(same_seen(saved.seen, taken_seen)) << c.name;
        reset_game_state();
        restore_saved_match(saved);
        EXPECT_EQ(encode_saved_match({7, 8, 9}), taken) << c.name;

        const std::vector<uint8_t> second = without_seen(taken, saved.seen.count, 2);
        ASSERT_TRUE(decode_saved_match(second.data(), second.size(), &saved, &error)) << c.name << ": " << error;
        EXPECT_TRUE(same_game(saved.game, taken_game)) << c.name;
        EXPECT_EQ(saved.seen.count, 0) << c.name;

        const std::vector<uint8_t> as_first = without_seen(taken, taken_seen.count, 1);
        EXPECT_FALSE(decode_saved_match(as_first.data(), as_first.size(), &saved, &error)) << c.name;
        EXPECT_EQ(error, std::string("an impossible match: ") + c.lacking + " of version 2 in a version-1 file")
            << c.name;
    }
}
