// The saved match's format: fields written one by one in a fixed byte order, a CRC-32 at the end, and a
// reader that refuses anything it cannot put back as a sound match.
#include "game/saved_match.h"

#include "game/bytes.h"
#include "game/envelope.h"
#include "game/invariants.h"
#include "game/rules.h"

static const Envelope envelope = {"TOLVANDA PARTIDA\n", SAVED_MATCH_VERSION, "saved match", 0};
enum { MAX_PROGRAM_PART = 256 };  // the game's part is a few bytes; a larger one is damage
static const uint64_t MAX_DICE_DRAWS = 0xFFFFFFFFu;

namespace {

struct Writer {
    std::vector<uint8_t> bytes;
    void u8(int32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void le32(uint32_t value) { put_le32(bytes, value); }
    void card(const Card &card)
    {
        u8(card.suit);
        u8(card.rank);
        u8(card.marked);
        u8(card.extra_mark);
    }
};

// Reads fields in order; once past the end every read gives 0 and ok stays false.
struct Reader {
    const uint8_t *at;
    size_t left;
    bool ok;
    int32_t u8()
    {
        if (left < 1) {
            ok = false;
            return 0;
        }
        left--;
        return *at++;
    }
    uint32_t le32()
    {
        if (left < 4) {
            ok = false;
            left = 0;
            return 0;
        }
        const uint32_t value = get_le32(at);
        at += 4;
        left -= 4;
        return value;
    }
    // A signed count written as 32 bits.
    int32_t i32() { return static_cast<int32_t>(le32()); }
    Card card()
    {
        Card card;
        card.suit = u8();
        card.rank = u8();
        card.marked = u8();
        card.extra_mark = u8();
        return card;
    }
};

}  // namespace

static void write_sheet(Writer &w, const ScoreSheet &sheet)
{
    const int32_t counts[] = {sheet.cards, sheet.coins, sheet.sevens, sheet.seven_of_coins, sheet.sweeps, sheet.points};
    for (int32_t count : counts)
        w.le32(static_cast<uint32_t>(count));
}

static ScoreSheet read_sheet(Reader &r)
{
    ScoreSheet sheet;
    sheet.cards = r.i32();
    sheet.coins = r.i32();
    sheet.sevens = r.i32();
    sheet.seven_of_coins = r.i32();
    sheet.sweeps = r.i32();
    sheet.points = r.i32();
    return sheet;
}

std::vector<uint8_t> encode_saved_match(const std::vector<uint8_t> &program_part)
{
    Writer w{open_envelope(envelope)};
    // Step 1. The settings and the dice.
    w.u8(settings.player_count);
    w.u8(settings.target_points);
    w.u8(settings.rule_set);
    w.u8(settings.level);
    w.le32(dice.seed);
    w.le32(static_cast<uint32_t>(dice.draws));
    w.le32(static_cast<uint32_t>(dice.draws >> 32));
    // Step 2. The rules' state, field by field.
    for (const Card &card : game.deck)
        w.card(card);
    w.u8(game.next_card);
    for (const Card &card : game.table)
        w.card(card);
    for (const auto &hand : game.hands)
        for (const Card &card : hand)
            w.card(card);
    for (const ScoreSheet &sheet : game.sheets)
        write_sheet(w, sheet);
    w.u8(game.current_player);
    w.u8(game.opening_pending);
    w.u8(game.last_laid_slot);
    w.u8(game.last_capturer);
    w.le32(static_cast<uint32_t>(game.captures_since_deal));
    w.le32(static_cast<uint32_t>(game.match_sweeps));
    for (int32_t flag : game.captured)
        w.u8(flag);
    // Step 3. The program's part, then the checksum of all before it.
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
    if (!check_envelope(envelope, bytes, size, &body, &body_size, error))
        return false;
    Reader r{body, body_size, true};

    // Step 2. The fields in the order they were written.
    SavedMatch &m = *out;
    m.settings.player_count = r.u8();
    m.settings.target_points = r.u8();
    m.settings.rule_set = r.u8();
    m.settings.level = r.u8();
    m.dice.seed = r.le32();
    m.dice.draws = r.le32();
    m.dice.draws |= static_cast<uint64_t>(r.le32()) << 32;
    for (Card &card : m.game.deck)
        card = r.card();
    m.game.next_card = r.u8();
    for (Card &card : m.game.table)
        card = r.card();
    for (auto &hand : m.game.hands)
        for (Card &card : hand)
            card = r.card();
    for (ScoreSheet &sheet : m.game.sheets)
        sheet = read_sheet(r);
    m.game.current_player = r.u8();
    m.game.opening_pending = r.u8();
    m.game.last_laid_slot = r.u8();
    m.game.last_capturer = r.u8();
    m.game.captures_since_deal = r.i32();
    m.game.match_sweeps = r.i32();
    for (int32_t &flag : m.game.captured)
        flag = r.u8();
    const uint32_t program_size = r.le32();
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
    restore_dice(saved.dice);
    resume_invariant_checks();
    // A match is saved at the start of a step: whatever was being shown is played again from there.
    reset_turn_sequence();
}
