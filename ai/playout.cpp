// Experto's playout engine: the rules' moves carried out on a position of card indexes, every seat
// choosing through the rules' player's own searches and discard cascade.
#include "ai/playout.h"

#include "game/rules.h"

// Plays a hand forward on a Playout by turning each turn into a possible steal, then a capture or
// a discard. The searches return masks over listed entries, which are translated to table slots
// before take_slots moves those cards to a score sheet. Cards leave a hand or the table by
// becoming NO_CARD, and table_held has to change in step, since searches and lays rely on it.
// Scoring comes last, because it clears the table and credits the leftovers.
uint32_t next_random(Random &random)
{
    uint32_t x = random.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The draw is also the next state. A zero state would stay zero, and the redraw loop in
    // choose_discard_slot would never end if hand slot 0 were empty.
    return random.state = x;
}

int random_below(Random &random, int bound)
{
    // Scales the draw by its high bits instead of a remainder: a draw of 0x80000000 with bound 3
    // gives 1.
    return static_cast<int>((static_cast<uint64_t>(next_random(random)) * static_cast<uint32_t>(bound)) >> 32);
}

void take_slots(Playout &g, int player, uint32_t slots)
{
    for (uint32_t taken = slots; taken != 0; taken &= taken - 1) {
        const int slot = lowest_slot(taken);
        credit_sheet(g.at.sheets[player], g.at.table[slot]);
        g.at.table[slot] = NO_CARD;
    }
    g.at.table_held &= ~slots;
    // An emptied table counts as a sweep, for steals as well as captures.
    if (g.at.table_held == 0)
        g.at.sheets[player].sweeps++;
}

void capture(Playout &g, int player, int hand_slot, uint32_t slots)
{
    int8_t &card = g.at.hands[player][hand_slot];
    credit_sheet(g.at.sheets[player], card);
    card = NO_CARD;
    g.at.last_capturer = player;
    take_slots(g, player, slots);
}

bool lay(Playout &g, int player, int hand_slot)
{
    // The mask drops bits beyond the table, so a full table gives 0, which lowest_slot must not
    // receive.
    const uint32_t empty = ~g.at.table_held & ((1u << TABLE_SLOTS) - 1);
    if (empty == 0)
        return false;
    const int slot = lowest_slot(empty);
    int8_t &card = g.at.hands[player][hand_slot];
    g.at.table[slot] = card;
    card = NO_CARD;
    g.at.table_held |= 1u << slot;
    g.at.last_laid_slot = slot;
    return true;
}

bool greedy_steal(Playout &g, int player)
{
    if (g.rule_set == RULES_NO_STEALS)
        return false;
    TableEntries entries;
    uint32_t mask;
    if (!first_steal(g.at, entries, &mask))
        return false;
    // Entries close the gaps: with slots 0, 2 and 5 held, entry mask 0b110 becomes slot mask
    // 0b100100.
    take_slots(g, player, slots_of(entries, mask));
    return true;
}

bool greedy_move(Playout &g, int player, Random &random)
{
    TableEntries entries;
    PrefixSums sums;
    BestCapture best;
    if (best_capture(g.at, player, entries, sums, &best)) {
        capture(g, player, best.hand_slot, slots_of(entries, best.mask));
        return true;
    }
    const int slot = choose_discard_slot(g.at, player, [&random] { return next_random(random); });
    return slot >= 0 && lay(g, player, slot);
}

namespace {

enum {
    // A point in capture weights: about what a coin and a seven together weigh, so that a sweep or the
    // seven of coins left to the next seat outweighs any ordinary card it could take.
    POINT_WEIGHT = 800,
    // Far below any weight, so that a sum no cards make loses every comparison, a card's weight added
    // or not.
    NO_SUM = -(1 << 28),
};

// card_weight, the seven of coins a point more.
inline int point_weight(int card, const CategoryFlags &open)
{
    return card_weight(card, open) + (card == SEVEN_OF_COINS ? POINT_WEIGHT : 0);
}

// point_weight of every card under each state of the categories (weights_under): the wary turns weigh
// cards at every step, so they look the weights up.
struct PointWeights {
    int16_t of[8][DECK_SIZE];
};

const PointWeights point_weights = [] {
    PointWeights weights{};
    for (int index = 0; index < 8; index++) {
        const CategoryFlags open{(index & 1) != 0, (index & 2) != 0, (index & 4) != 0};
        for (int card = 0; card < DECK_SIZE; card++)
            weights.of[index][card] = static_cast<int16_t>(point_weight(card, open));
    }
    return weights;
}();

inline const int16_t *weights_under(const CategoryFlags &open)
{
    return point_weights.of[(open.cards_open ? 1 : 0) | (open.coins_open ? 2 : 0) | (open.sevens_open ? 4 : 0)];
}

// A card takes the table cards adding up to FIFTEEN less its value: cards are counted by that sum, as
// the table's sums are searched.
inline int target_of(int card)
{
    return FIFTEEN - index_value(card);
}

// Cards by the sum each takes: how many, and their weights together.
struct Cards {
    int count[MAX_TARGET + 1];
    int weight[MAX_TARGET + 1];
    uint32_t targets;  // bit t: some card taking t
    uint32_t coins;    // bit t: the coin taking t among them
    int total;
};

inline void take_out(Cards &cards, int card, const int16_t *weights)
{
    const int target = target_of(card);
    cards.total--;
    cards.weight[target] -= weights[card];
    if (--cards.count[target] == 0)
        cards.targets &= ~(1u << target);
    if (index_is_coin(card))
        cards.coins &= ~(1u << target);
}

// What one wary turn hands the next. The cards still in a hand or the deck hold the next seat's, and
// only the card a turn plays leaves them, so they are kept as the turns go rather than the deck counted
// again at every turn. Their weights change as a whole only when a category closes, which only a seat
// taking cards does, and few times in a hand.
struct Carried {
    Cards unplayed;          // weighed by weights
    const int16_t *weights;  // weights_under the categories as they were found
    bool recheck;            // cards were taken since
};

void weigh_unplayed(Carried &carried, const CategoryFlags &open)
{
    const int16_t *weights = carried.weights = weights_under(open);
    Cards &cards = carried.unplayed;
    for (int t = FIFTEEN - 10; t <= MAX_TARGET; t++) {
        // Within a value v every card but the coin (card v - 1) weighs as the cup (card v + 9) does.
        const int v = FIFTEEN - t;
        cards.weight[t] = cards.count[t] * weights[v + 9] + (cards.coins >> t & 1) * (weights[v - 1] - weights[v + 9]);
    }
}

void begin_carried(const Playout &g, Carried &carried)
{
    Cards &cards = carried.unplayed;
    cards = Cards{};
    auto count_in = [&cards](int card) {
        const int target = target_of(card);
        cards.count[target]++;
        cards.targets |= 1u << target;
        if (index_is_coin(card))
            cards.coins |= 1u << target;
        cards.total++;
    };
    for (int p = 0; p < g.at.players; p++)
        for (int held : g.at.hands[p])
            if (held != NO_CARD)
                count_in(held);
    for (int i = 0; i < g.at.deck_left; i++)
        count_in(g.deck[g.deck_next + i]);
    weigh_unplayed(carried, open_categories(g.at.sheets, g.at.players));
    carried.recheck = false;
}

// The weights as the categories now stand, the carried cards weighed by them.
const int16_t *weights_now(const Playout &g, Carried &carried)
{
    if (carried.recheck) {
        const CategoryFlags open = open_categories(g.at.sheets, g.at.players);
        if (weights_under(open) != carried.weights)
            weigh_unplayed(carried, open);
        carried.recheck = false;
    }
    return carried.weights;
}

// The move chosen carried out (slots 0: a lay-down), and what is carried kept with it.
bool play_chosen(Playout &g, int player, int hand_slot, uint32_t slots, Carried &carried)
{
    const int card = g.at.hands[player][hand_slot];
    if (slots != 0)
        capture(g, player, hand_slot, slots);
    else if (!lay(g, player, hand_slot))
        return false;
    take_out(carried.unplayed, card, carried.weights);
    // A capture credits the mover's sheet, which may close a category.
    if (slots != 0)
        carried.recheck = true;
    return true;
}

// The cards the next seat might hold, any outside the mover's hand, the table and the sheets.
struct Outside {
    Cards cards;
    int next_hand;  // the cards the next seat holds
};

// After weights_now.
void list_outside(const Playout &g, int player, const Carried &carried, Outside &outside)
{
    outside.cards = carried.unplayed;
    for (int held : g.at.hands[player])
        if (held != NO_CARD)
            take_out(outside.cards, held, carried.weights);
    const int next = player + 1 == g.at.players ? 0 : player + 1;
    const int8_t *next_hand = g.at.hands[next];
    outside.next_hand = (next_hand[0] != NO_CARD) + (next_hand[1] != NO_CARD) + (next_hand[2] != NO_CARD);
    // A next seat about to be dealt holds three.
    if (outside.next_hand == 0 && g.at.deck_left > 0)
        outside.next_hand = HAND_SLOTS;
}

// The greatest weight of table cards adding up to each sum.
struct Sums {
    int best[MAX_TARGET + 1];  // NO_SUM where none does
    uint32_t reach;            // bit s: some of the cards add up to s
    int total;
};

const Sums no_cards = [] {
    Sums sums;
    sums.best[0] = 0;
    for (int s = 1; s <= MAX_TARGET; s++)
        sums.best[s] = NO_SUM;
    sums.reach = 1;
    sums.total = 0;
    return sums;
}();

inline void add_to_sums(Sums &sums, int card, const int16_t *weights)
{
    const int value = index_value(card);
    const int weight = weights[card];
    sums.total += value;
    // Only the sums already reached lead anywhere, and few are on a small table. From the top down,
    // each reads a best the card has not raised yet.
    const uint32_t from = sums.reach & ((1u << (MAX_TARGET + 1 - value)) - 1);
    for (uint32_t left = from; left != 0;) {
        const int s = 31 - __builtin_clz(left);
        left ^= 1u << s;
        if (sums.best[s] + weight > sums.best[s + value])
            sums.best[s + value] = sums.best[s] + weight;
    }
    sums.reach |= from << value;
}

// What the next seat could take from the table, summed over every card it might hold: the heaviest
// capture each would make, a sweep and the seven of coins counted as a point each; scaled by the share
// of those cards in its hand. The table is that of sums with one more card of laid_value and
// laid_weight on it (laid_value 0: none), which each lay-down weighed needs, without sums of its own.
inline int exposure(const Sums &sums, int laid_value, int laid_weight, const Outside &outside)
{
    const int total = sums.total + laid_value;
    if (outside.cards.total == 0 || total == 0)
        return 0;
    const uint32_t reach = (sums.reach | sums.reach << laid_value) & outside.cards.targets;
    int sum = 0;
    for (uint32_t taken = reach; taken != 0; taken &= taken - 1) {
        const int target = __builtin_ctz(taken);
        int best = sums.best[target];
        if (target >= laid_value && sums.best[target - laid_value] + laid_weight > best)
            best = sums.best[target - laid_value] + laid_weight;
        sum += outside.cards.count[target] * best + outside.cards.weight[target];
    }
    // All the table's cards together make its total: the one sum that sweeps.
    if (total <= MAX_TARGET && reach >> total & 1)
        sum += outside.cards.count[total] * POINT_WEIGHT;
    return sum * outside.next_hand / outside.cards.total;
}

bool wary_turn(Playout &g, int player, Random &random, Carried &carried)
{
    TableEntries entries;
    PrefixSums sums;
    BestCapture best;
    const int8_t *hand = g.at.hands[player];
    Outside outside;
    if (best_capture(g.at, player, entries, sums, &best)) {
        int capturing = 0;
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const int card = hand[slot];
            capturing += card != NO_CARD && FIFTEEN - index_value(card) <= MAX_TARGET &&
                         sums.best[entries.count][FIFTEEN - index_value(card)] != UNREACHABLE;
        }
        if (capturing == 1)
            return play_chosen(g, player, best.hand_slot, slots_of(entries, best.mask), carried);
        // Each capturing card's heaviest take, less what the table it leaves gives the next seat.
        const int16_t *weights = weights_now(g, carried);
        list_outside(g, player, carried, outside);
        int chosen = best.hand_slot;
        uint32_t chosen_mask = best.mask;
        int most = 0;
        bool any = false;
        for (int slot = 0; slot < HAND_SLOTS; slot++) {
            const int card = hand[slot];
            if (card == NO_CARD)
                continue;
            const int target = FIFTEEN - index_value(card);
            if (target > MAX_TARGET || sums.best[entries.count][target] == UNREACHABLE)
                continue;
            const uint32_t mask = first_combination(entries, sums, target, sums.best[entries.count][target]);
            Sums left = no_cards;
            int value = weights[card];
            for (int k = 0; k < entries.count; k++) {
                if (mask >> k & 1)
                    value += weights[entries.card[k]];
                else
                    add_to_sums(left, entries.card[k], weights);
            }
            if (left.total == 0)
                value += POINT_WEIGHT;
            value -= exposure(left, 0, 0, outside);
            if (!any || value > most || (slot == best.hand_slot && value == most)) {
                any = true;
                most = value;
                chosen = slot;
                chosen_mask = mask;
            }
        }
        return play_chosen(g, player, chosen, slots_of(entries, chosen_mask), carried);
    }
    int chosen = choose_discard_slot(g.at, player, [&random] { return next_random(random); });
    if (chosen < 0)
        return false;
    // The king kept for the last play takes the leftovers; the rules' reason stands.
    const int cards_in_hands = carried.unplayed.total - g.at.deck_left;
    int held = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        held += hand[slot] != NO_CARD;
    if (held == 1 || king_kept_for_last(hand, cards_in_hands, g.at.players, g.at.deck_left == 0) >= 0)
        return play_chosen(g, player, chosen, 0, carried);
    const int16_t *weights = weights_now(g, carried);
    list_outside(g, player, carried, outside);
    Sums table = no_cards;
    for (uint32_t held = g.at.table_held; held != 0; held &= held - 1)
        add_to_sums(table, g.at.table[lowest_slot(held)], weights);
    // The cascade's own choice stands unless another lay leaves strictly less.
    int least = exposure(table, index_value(hand[chosen]), weights[hand[chosen]], outside);
    // Nothing leaves less than nothing.
    for (int slot = 0; slot < HAND_SLOTS && least > 0; slot++) {
        if (hand[slot] == NO_CARD || slot == chosen)
            continue;
        const int e = exposure(table, index_value(hand[slot]), weights[hand[slot]], outside);
        if (e < least) {
            least = e;
            chosen = slot;
        }
    }
    return play_chosen(g, player, chosen, 0, carried);
}

}  // namespace

bool wary_move(Playout &g, int player, Random &random)
{
    Carried carried;
    begin_carried(g, carried);
    return wary_turn(g, player, random, carried);
}

void pass(Playout &g)
{
    g.to_move = g.to_move + 1 == g.at.players ? 0 : g.to_move + 1;
}

static bool hand_empty(const Playout &g, int player)
{
    for (int card : g.at.hands[player])
        if (card != NO_CARD)
            return false;
    return true;
}

void deal_playout_round(Playout &g)
{
    for (int i = 0; i < g.at.players; i++) {
        int8_t *hand = g.at.hands[(g.to_move + i) % g.at.players];
        for (int slot = 0; slot < HAND_SLOTS && g.at.deck_left > 0; slot++)
            if (hand[slot] == NO_CARD) {
                hand[slot] = g.deck[g.deck_next++];
                g.at.deck_left--;
            }
    }
}

int play_to_hand_end(Playout &g, Random &random, uint32_t wary)
{
    Carried carried;
    if (wary != 0)
        begin_carried(g, carried);
    int stalled = 0;
    for (int work = 0;;) {
        if (hand_empty(g, g.to_move)) {
            if (g.at.deck_left == 0)
                return work;
            deal_playout_round(g);
        }
        const int mover = g.to_move;
        const bool is_wary = wary >> mover & 1;
        const bool stole = greedy_steal(g, mover);
        bool played;
        if (is_wary) {
            // A steal credits the mover's sheet, which may close a category.
            if (stole)
                carried.recheck = true;
            played = wary_turn(g, mover, random, carried);
        } else {
            int8_t held[HAND_SLOTS];
            for (int slot = 0; slot < HAND_SLOTS; slot++)
                held[slot] = g.at.hands[mover][slot];
            played = greedy_move(g, mover, random);
            // The rules' player's turn among wary seats: its card leaves what is carried, and whatever
            // it or its steal took may have closed a category.
            if (wary != 0) {
                for (int slot = 0; slot < HAND_SLOTS; slot++)
                    if (held[slot] != NO_CARD && g.at.hands[mover][slot] == NO_CARD)
                        take_out(carried.unplayed, held[slot], carried.weights);
                carried.recheck = true;
            }
        }
        work += is_wary ? WARY_TURN_WORK : 1;
        pass(g);
        // A full table refuses every lay: once no seat can change anything, the hand goes no further.
        stalled = stole || played ? 0 : stalled + 1;
        if (stalled == g.at.players)
            return work;
    }
}

void score_playout(Playout &g, int points[MAX_PLAYERS])
{
    for (uint32_t held = g.at.table_held; held != 0; held &= held - 1) {
        const int slot = lowest_slot(held);
        // Credited directly, not through take_slots, so clearing the leftovers adds no sweep.
        credit_sheet(g.at.sheets[g.at.last_capturer], g.at.table[slot]);
        g.at.table[slot] = NO_CARD;
    }
    g.at.table_held = 0;
    hand_points(g.at.sheets, g.at.players, g.rule_set, points);
}
