// The saved match's format: fields written one by one in a fixed byte order, a CRC-32 at the end, and a
// reader that refuses anything it cannot put back as a sound match.
#include "game/saved_match.h"

#include "game/bytes.h"
#include "game/envelope.h"
#include "game/invariants.h"
#include "game/options.h"
#include "game/rules.h"
#include "game/seen_moves.h"

static const Envelope envelope = {"TOLVANDA PARTIDA\n", SAVED_MATCH_VERSION, FIRST_SAVED_MATCH_VERSION, "saved match",
                                  0};
// Of each option in the table's order, how many of its first values version 1 holds.
static const int first_version_values[MATCH_OPTION_COUNT] = {3, 3, 2, 2};
enum { MAX_PROGRAM_PART = 256 };  // the game's part is a few bytes; a larger one is damage
static const uint64_t MAX_DICE_DRAWS = 0xFFFFFFFFu;

namespace {

// Writes each field it is given, lowest byte first.
struct Writer {
    std::vector<uint8_t> bytes;
    void u8(int32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void s8(int8_t value) { u8(value); }
    void le32(uint32_t value) { put_le32(bytes, value); }
    void i32(int32_t value) { le32(static_cast<uint32_t>(value)); }
    void le64(uint64_t value)
    {
        le32(static_cast<uint32_t>(value));
        le32(static_cast<uint32_t>(value >> 32));
    }
};

// Fills each field it is given from the bytes in order; once past the end every field gets 0 and ok
// stays false.
struct Reader {
    const uint8_t *at;
    size_t left;
    bool ok;
    // The next size bytes, or nullptr past the end.
    const uint8_t *take(size_t size)
    {
        if (left < size) {
            ok = false;
            left = 0;
            return nullptr;
        }
        const uint8_t *from = at;
        at += size;
        left -= size;
        return from;
    }
    void u8(int32_t &field)
    {
        const uint8_t *in = take(1);
        field = in ? *in : 0;
    }
    void s8(int8_t &field)
    {
        const uint8_t *in = take(1);
        field = static_cast<int8_t>(in ? *in : 0);
    }
    void le32(uint32_t &field)
    {
        const uint8_t *in = take(4);
        field = in ? get_le32(in) : 0;
    }
    void i32(int32_t &field)
    {
        uint32_t value;
        le32(value);
        field = static_cast<int32_t>(value);
    }
    void le64(uint64_t &field)
    {
        uint32_t low, high;
        le32(low);
        le32(high);
        field = low | static_cast<uint64_t>(high) << 32;
    }
};

}  // namespace

// The fields of the format in their order, walked alike by the Writer and the Reader, so that a new
// field is one line here.
template <class Io> static void card_fields(Io &io, Card &card)
{
    io.u8(card.suit);
    io.u8(card.rank);
    io.u8(card.marked);
    io.u8(card.extra_mark);
}

template <class Io> static void sheet_fields(Io &io, ScoreSheet &sheet)
{
    io.i32(sheet.cards);
    io.i32(sheet.coins);
    io.i32(sheet.sevens);
    io.i32(sheet.seven_of_coins);
    io.i32(sheet.sweeps);
    io.i32(sheet.points);
}

template <class Io> static void match_fields(Io &io, MatchSettings &rules, Dice &rolled, GameState &state)
{
    // Step 1. The settings, an option a byte in the table's order, and the dice.
    for (const MatchOption &option : match_options)
        io.u8(rules.*(option.field));
    io.le32(rolled.seed);
    io.le64(rolled.draws);
    // Step 2. The rules' state, field by field.
    for (Card &card : state.deck)
        card_fields(io, card);
    io.u8(state.next_card);
    for (Card &card : state.table)
        card_fields(io, card);
    for (auto &hand : state.hands)
        for (Card &card : hand)
            card_fields(io, card);
    for (ScoreSheet &sheet : state.sheets)
        sheet_fields(io, sheet);
    io.u8(state.current_player);
    io.u8(state.opening_pending);
    io.u8(state.last_laid_slot);
    io.u8(state.last_capturer);
    io.i32(state.captures_since_deal);
    io.i32(state.match_sweeps);
    for (int32_t &flag : state.captured)
        io.u8(flag);
}

// From version 3 on: the hand cards played this hand, as the seats saw them.
template <class Io> static void seen_fields(Io &io, SeenMoves &seen)
{
    io.u8(seen.count);
    for (int i = 0; i < seen.count && i < MAX_SEEN_MOVES; i++) {
        SeenMove &m = seen.moves[i];
        for (int8_t *field : {&m.player, &m.hand_slot, &m.card, &m.held, &m.deck_left, &m.cards_in_hands})
            io.s8(*field);
        for (int8_t &card : m.table)
            io.s8(card);
        for (int p = 0; p < MAX_PLAYERS; p++) {
            io.s8(m.cards[p]);
            io.s8(m.coins[p]);
            io.s8(m.sevens[p]);
        }
        io.le32(m.taken);
    }
}

// The key of the first option of rules that version 1 cannot hold, or NULL when it holds them all.
static const char *beyond_first_version(const MatchSettings &rules)
{
    for (int o = 0; o < MATCH_OPTION_COUNT; o++)
        if (option_index_in(match_options[o], rules) >= first_version_values[o])
            return match_options[o].key;
    return nullptr;
}

std::vector<uint8_t> encode_saved_match(const std::vector<uint8_t> &program_part)
{
    Envelope written = envelope;
    if (beyond_first_version(settings) == nullptr)
        written.version = FIRST_SAVED_MATCH_VERSION;
    Writer w{open_envelope(written)};
    match_fields(w, settings, dice, game);
    if (written.version >= SEEN_MOVES_VERSION)
        seen_fields(w, seen_moves);
    // The program's part, then the checksum of all before it.
    w.le32(static_cast<uint32_t>(program_part.size()));
    w.bytes.insert(w.bytes.end(), program_part.begin(), program_part.end());
    close_envelope(w.bytes);
    return w.bytes;
}

bool decode_saved_match(const uint8_t *bytes, size_t size, SavedMatch *out, std::string *error)
{
    // Step 1. What kind of file, which version, and whether it is whole and undamaged.
    const uint8_t *body;
    size_t body_size;
    uint32_t version;
    if (!check_envelope(envelope, bytes, size, &body, &body_size, error, &version))
        return false;
    Reader r{body, body_size, true};

    // Step 2. The fields in the order they were written, then the program's part.
    SavedMatch &m = *out;
    m.version = version;
    match_fields(r, m.settings, m.dice, m.game);
    // Older files did not keep what was seen: a match resumed from one goes on as if nothing had been.
    m.seen = SeenMoves{};
    if (version >= SEEN_MOVES_VERSION)
        seen_fields(r, m.seen);
    uint32_t program_size;
    r.le32(program_size);
    if (r.ok && (program_size > MAX_PROGRAM_PART || program_size != r.left)) {
        *error = "damaged (its own part is " + std::to_string(program_size) + " bytes)";
        return false;
    }
    if (!r.ok) {
        *error = "truncated";
        return false;
    }
    m.program_part.assign(r.at, r.at + r.left);

    // Step 3. A whole file can still describe a match that cannot be.
    const std::string unsound = check_match_state(m.game, m.settings);
    if (!unsound.empty()) {
        *error = "an impossible match: " + unsound;
        return false;
    }
    if (const char *fault = seen_moves_fault(m.seen, m.settings)) {
        *error = std::string("an impossible match: ") + fault;
        return false;
    }
    const char *beyond = beyond_first_version(m.settings);
    if (version == FIRST_SAVED_MATCH_VERSION && beyond != nullptr) {
        *error = std::string("an impossible match: ") + beyond + " of version 2 in a version-1 file";
        return false;
    }
    // A hand draws the dice some 20,000 times; resuming replays every draw, so a count beyond some
    // 200,000 hands (half a minute of replaying) is no match of the game's.
    if (m.dice.draws > MAX_DICE_DRAWS) {
        *error = "an impossible match: " + std::to_string(m.dice.draws) + " draws of the dice";
        return false;
    }
    return true;
}

void restore_saved_match(const SavedMatch &saved)
{
    game = saved.game;
    settings = saved.settings;
    seen_moves = saved.seen;
    restore_dice(saved.dice);
    resume_invariant_checks();
    // A match is saved at the start of a step: whatever was being shown is played again from there.
    reset_turn_sequence();
}
