// Maestro's model of the other seats (ai/seat_model.h).
#include "ai/seat_model.h"

#include "game/rules.h"

namespace {

// The card the mover played from slot later in the same round, or NO_CARD; moves are in the order played.
int played_later(const SeenMove *moves, int count, int from, int slot)
{
    const SeenMove &move = moves[from];
    for (int i = from + 1; i < count; i++)
        if (moves[i].player == move.player && moves[i].deck_left == move.deck_left && moves[i].hand_slot == slot)
            return moves[i].card;
    return NO_CARD;
}

// The mover's hand when it played moves[at]: its card, the cards it played later this round, and, in the
// slots still unknown, the cards of rest in order. False when a slot stays unknown.
bool hand_then(const SeenMove *moves, int count, int at, const int8_t *rest, int8_t *hand)
{
    const SeenMove &move = moves[at];
    int next = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        hand[slot] = NO_CARD;
        if (!(move.held >> slot & 1))
            continue;
        hand[slot] = static_cast<int8_t>(slot == move.hand_slot ? move.card : played_later(moves, count, at, slot));
        while (hand[slot] == NO_CARD && rest != nullptr && next < HAND_SLOTS)
            hand[slot] = rest[next++];
        if (hand[slot] == NO_CARD)
            return false;
    }
    return true;
}

}  // namespace

int hand_seen(const SeatModel &model, int at, int8_t *hand)
{
    const SeenMove &move = model.round[at];
    int unknown = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        hand[slot] = NO_CARD;
        if (!(move.held >> slot & 1))
            continue;
        hand[slot] = static_cast<int8_t>(
            slot == move.hand_slot ? move.card : played_later(model.round, model.round_count, at, slot));
        unknown += hand[slot] == NO_CARD;
    }
    return unknown;
}

bool rules_choice(const SeenMove &move, const int8_t *hand, int players)
{
    Position at{};
    at.players = players;
    for (auto &seat : at.hands)
        for (int8_t &card : seat)
            card = NO_CARD;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        at.hands[move.player][slot] = hand[slot];
    // The rules' player reads the other hands only for how many cards they hold (the king it keeps for
    // the last play), so stand-ins fill them to that count.
    int stand_ins = move.cards_in_hands;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        stand_ins -= hand[slot] != NO_CARD;
    for (int p = 0; p < players && stand_ins > 0; p++)
        for (int slot = 0; p != move.player && slot < HAND_SLOTS && stand_ins > 0; slot++, stand_ins--)
            at.hands[p][slot] = 0;
    for (int slot = 0; slot < TABLE_SLOTS; slot++)
        at.table[slot] = move.table[slot];
    hold_table(at);
    at.deck_left = move.deck_left;
    for (int p = 0; p < MAX_PLAYERS; p++) {
        at.sheets[p].cards = move.cards[p];
        at.sheets[p].coins = move.coins[p];
        at.sheets[p].sevens = move.sevens[p];
    }
    TableEntries entries;
    PrefixSums sums;
    BestCapture best;
    const bool captures = best_capture(at, move.player, entries, sums, &best);
    if (move.taken == 0) {
        // A lay where the rules capture is not theirs; nor is one their cascade would not pick, though
        // any card may be the random pick that ends it.
        const int rule = captures ? -1 : discard_by_rules(at, move.player);
        return !captures && (rule < 0 || rule == move.hand_slot);
    }
    // A capture as heavy as the heaviest is theirs, whichever of the equals it is; best_capture left the
    // entries weighed.
    if (!captures)
        return false;
    const CategoryFlags open = open_categories(at.sheets, at.players);
    int taken = 0;
    for (int k = 0; k < entries.count; k++)
        if (move.taken >> entries.slot[k] & 1)
            taken += entries.weight[k];
    return capture_weight(move.card, open, taken) >= best.weight;
}

void model_seats(const PlayerView &view, const SeenMoves *seen, SeatModel &model)
{
    model = SeatModel{};
    if (seen == nullptr)
        return;
    const int count = seen->count < MAX_SEEN_MOVES ? seen->count : MAX_SEEN_MOVES;
    int checked[MAX_PLAYERS] = {};
    int unlike[MAX_PLAYERS] = {};
    for (int i = 0; i < count; i++) {
        const SeenMove &move = seen->moves[i];
        // A partner's moves are left alone: weighing its deals as if it were the rules' player cost
        // Maestro's team (52.7% against Experto's, 54.0% without, four players).
        if (move.player < 0 || move.player >= view.player_count ||
            side_of(move.player, view.player_count) == side_of(view.player, view.player_count))
            continue;
        if (move.deck_left == view.deck_left) {
            // This round: the mover's other cards are still to be guessed.
            if (model.round_count < MAX_ROUND_SEEN)
                model.round[model.round_count++] = move;
            continue;
        }
        int8_t hand[HAND_SLOTS];
        if (!hand_then(seen->moves, count, i, nullptr, hand))
            continue;
        checked[move.player]++;
        unlike[move.player] += !rules_choice(move, hand, view.player_count);
    }
    for (int p = 0; p < view.player_count; p++) {
        if (checked[p] >= RULES_LIKE_MOVES && unlike[p] == 0)
            model.rules_like |= 1u << p;
        if (unlike[p] > 0)
            model.strays |= 1u << p;
    }
}

Misfits deal_misfits(const SeatModel &model, const Playout &dealt, int skip)
{
    Misfits misfits{};
    for (int i = 0; i < model.round_count; i++) {
        if (i == skip)
            continue;
        const SeenMove &move = model.round[i];
        int8_t hand[HAND_SLOTS];
        if (!hand_then(model.round, model.round_count, i, dealt.at.hands[move.player], hand))
            continue;
        misfits.checked++;
        if (!rules_choice(move, hand, dealt.at.players))
            (model.rules_like >> move.player & 1 ? misfits.rules_like : misfits.others)++;
    }
    return misfits;
}
