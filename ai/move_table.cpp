// The table of Experto's choices for the other seat's latest move (ai/move_table.h).
#include "ai/move_table.h"

namespace {

// What the mover saw when it played the move, as far as the player of now can tell: the table and the
// counts of the sheets as they were, every card since unseen that it had not seen then, the last capture
// seen before the move. Only the sweeps and the seven of coins are as they stand now.
void view_at_move(const PlayerView &now, const SeenMoves &seen, int seen_index, PlayerView &at)
{
    const SeenMove &move = seen.moves[seen_index];
    at = PlayerView{};
    at.player = move.player;
    at.player_count = now.player_count;
    at.target_points = now.target_points;
    at.rule_set = now.rule_set;
    for (int c = 0; c < DECK_SIZE; c++)
        at.unseen[c] = now.unseen[c];
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (now.hand[slot] != NO_CARD)
            at.unseen[now.hand[slot]] = 1;
    at.last_capturer = now.last_capturer;
    const int count = seen.count < MAX_SEEN_MOVES ? seen.count : MAX_SEEN_MOVES;
    for (int j = 0; j < count; j++) {
        const SeenMove &other = seen.moves[j];
        if (j < seen_index && other.taken != 0)
            at.last_capturer = other.player;
        if (j >= seen_index && other.deck_left == move.deck_left && other.player != move.player)
            at.unseen[other.card] = 1;
    }
    for (int slot = 0; slot < TABLE_SLOTS; slot++) {
        at.table[slot] = move.table[slot];
        if (move.table[slot] != NO_CARD)
            at.unseen[move.table[slot]] = 0;
    }
    at.last_laid_slot = -1;
    at.deck_left = move.deck_left;
    for (int p = 0; p < MAX_PLAYERS; p++) {
        at.sheets[p] = now.sheets[p];
        at.sheets[p].cards = move.cards[p];
        at.sheets[p].coins = move.coins[p];
        at.sheets[p].sevens = move.sevens[p];
    }
}

// The view at the move with the card asked about in the unknown slot, and its check begun.
void ask_next(MoveTable &table)
{
    PlayerView at = table.at;
    int held = 0;
    for (int slot = 0; slot < HAND_SLOTS; slot++) {
        at.hand[slot] = slot == table.unknown_slot ? table.to_check[table.next] : table.hand[slot];
        if (at.hand[slot] != NO_CARD) {
            at.unseen[at.hand[slot]] = 0;
            held++;
        }
    }
    at.hand_counts[at.player] = held;
    at.hand_counts[1 - at.player] = table.seen.cards_in_hands - held;
    check_begin(table.check, at, table.seen.hand_slot, table.seen.taken);
}

}  // namespace

void begin_move_table(MoveTable &table, const PlayerView &view, const SeenMoves &seen, const SeatModel &model)
{
    table.move = -1;
    if (view.player_count != 2)
        return;
    // The latest move of the round: in two-player hands, the other seat's latest.
    const int latest = model.round_count - 1;
    // A seat that has made only the rules' choices this hand is still most likely the rules' player,
    // whose moves the rules' check reads exactly (Experto's tables there lost 0.7 points against Normal).
    if (latest < 0 || !(model.strays >> model.round[latest].player & 1))
        return;
    if (hand_seen(model, latest, table.hand) != 1)
        return;
    const SeenMove &move = model.round[latest];
    for (int slot = 0; slot < HAND_SLOTS; slot++)
        if (move.held >> slot & 1 && table.hand[slot] == NO_CARD)
            table.unknown_slot = slot;
    int seen_index = -1;
    for (int j = 0; j < seen.count && j < MAX_SEEN_MOVES; j++)
        if (seen.moves[j].player == move.player && seen.moves[j].deck_left == move.deck_left &&
            seen.moves[j].card == move.card)
            seen_index = j;
    if (seen_index < 0)
        return;
    table.seen = move;
    view_at_move(view, seen, seen_index, table.at);
    // Cards of one value outside coins are alike to Experto but for its seed: the first stands for all.
    table.count = 0;
    for (int card = 0; card < DECK_SIZE; card++) {
        table.kept[card] = 0;
        if (!view.unseen[card])
            continue;
        bool twin = false;
        for (int other = card - 10; other >= 10 && !index_is_coin(card); other -= 10)
            twin = twin || view.unseen[other];
        if (!twin)
            table.to_check[table.count++] = static_cast<int8_t>(card);
    }
    if (table.count == 0)
        return;
    table.move = latest;
    table.next = 0;
    table.work = 0;
    ask_next(table);
}

bool move_table_full(const MoveTable &table)
{
    return table.move < 0 || table.next == table.count;
}

int fill_move_table(MoveTable &table, int work)
{
    int spent = 0;
    while (!move_table_full(table) && (spent == 0 || spent < work)) {
        spent += check_think(table.check, work - spent);
        if (table.check.verdict < 0)
            continue;
        const int asked = table.to_check[table.next];
        table.kept[asked] = static_cast<int16_t>(table.check.verdict ? 256 : TABLE_UNLIKE_KEPT);
        for (int twin = asked + 10; twin < DECK_SIZE && !index_is_coin(asked); twin += 10)
            table.kept[twin] = table.kept[asked];
        if (++table.next < table.count)
            ask_next(table);
    }
    table.work += spent;
    if (!move_table_full(table) && table.work > TABLE_WORK)
        table.move = -1;
    return spent;
}

int table_kept(const MoveTable &table, int card)
{
    return table.kept[card];
}
