// The card invariants: every one of the 40 cards in exactly one place, next_card where the deals put it,
// every take worth 15 and the leftovers of a hand worth 10, 25, 40, ...; and the sound match between moves.
#include "game/invariants.h"

#include "game/options.h"
#include "game/rules.h"

// What the checker has seen of the hand under way.
static int takes_this_hand;  // captures, steals and opening sweeps: each takes exactly 15
// Where game.next_card must stand after each event. A new hand sets it, a further round moves it
// on and every other event leaves it, so a deal that skips or repeats cards shows at the next
// check.
static int expected_next_card;
static long card_counts;

// Adds up only the cards listed in the event. A capture's played card travels apart in event.card,
// so the capture case adds it to this sum itself.
static int event_sum(const MoveEvent &event)
{
    int sum = 0;
    for (int i = 0; i < event.count; i++)
        sum += card_value(event.cards[i]);
    return sum;
}

// The 40 cards: each undealt, on the table or in a hand exactly once, the rest counted as captured;
// and the values still in play are as expected (220 less 15 for every take of the hand).
static std::string check_cards(const char *when, int expected_value)
{
    // Counted on entry, so a failing count is included; the win and match events never come here
    // and add nothing.
    card_counts++;
    int seen[DECK_SIZE] = {};
    int in_play = 0;
    int value = 0;
    std::string failure;
    // The range test comes before the tally because suit * 10 + rank indexes seen, and a bad card
    // would write outside the array. Only the first failure is kept, and the bad card enters
    // neither count nor value.
    auto see = [&](const Card &card) {
        if (card.suit < 0 || card.suit > 3 || card.rank < 0 || card.rank > 9) {
            if (failure.empty())
                failure = std::string(when) + ": a card out of range";
            return;
        }
        seen[card.suit * 10 + card.rank]++;
        in_play++;
        value += card_value(card);
    };
    // Deck entries below next_card have been dealt and are looked for on the table, in the hands
    // or among the captured; counting them here too would make them appear twice.
    for (int i = game.next_card; i < DECK_SIZE; i++)
        see(game.deck[i]);
    // A taken card only has its suit set to EMPTY_SUIT and keeps its rank, so empty slots must be
    // skipped or their old values would still count.
    for (const Card &card : game.table)
        if (is_occupied(card))
            see(card);
    for (auto &hand : game.hands)
        for (const Card &card : hand)
            if (is_occupied(card))
                see(card);
    if (!failure.empty())
        return failure;
    // The sheets give only how many cards were captured, not which, so a lost card is noticed by
    // the total and cannot be named.
    int captured = 0;
    for (const ScoreSheet &sheet : game.sheets)
        captured += sheet.cards;
    // Tested before the total, since a duplicate and a missing card cancel out there: 39 different
    // cards with one of them twice still make 40.
    for (int i = 0; i < DECK_SIZE; i++)
        if (seen[i] > 1)
            return std::string(when) + ": card " + std::to_string(i) + " twice";
    if (in_play + captured != DECK_SIZE)
        return std::string(when) + ": " + std::to_string(in_play + captured) + " cards accounted for";
    if (value != expected_value)
        return std::string(when) + ": value in play " + std::to_string(value);
    return std::string();
}

// Moves the expected values on and checks the game against them. Takes are announced before
// play_move carries them out, so their cards are still in play when the event arrives: the first
// take of a hand is checked against 220, and only then does the count rise, making the next check
// expect 205.
static std::string check_event(const MoveEvent *event)
{
    const int n = settings.player_count;
    switch (event->kind) {
    case EVENT_HAND:
        takes_this_hand = 0;
        expected_next_card = 3 * n + 4;
        return check_cards("deal", 220);
    case EVENT_ROUND:
        // With three players the pointer goes 13, 22, 31, 40; with four it goes 16, 28, 40.
        expected_next_card += 3 * n;
        return check_cards("round", 220 - 15 * takes_this_hand);
    case EVENT_OPENING:
    case EVENT_STEAL: {
        std::string failure = check_cards("steal or opening", 220 - 15 * takes_this_hand);
        // Raised even when the check failed, so that the count keeps step with the takes and later
        // events are not blamed for this one.
        takes_this_hand++;
        if (failure.empty() && event_sum(*event) != 15)
            failure = "a steal or opening sweep worth " + std::to_string(event_sum(*event));
        return failure;
    }
    case EVENT_CAPTURE: {
        std::string failure = check_cards("capture", 220 - 15 * takes_this_hand);
        takes_this_hand++;
        // The hand card is part of the fifteen: a played 7 needs table cards worth 8.
        const int worth = event_sum(*event) + card_value(event->card);
        if (failure.empty() && worth != 15)
            failure = "a capture worth " + std::to_string(worth);
        return failure;
    }
    case EVENT_LAY:
        return check_cards("lay", 220 - 15 * takes_this_hand);
    case EVENT_SCORE: {
        // Everything is captured now; what the leftovers were worth follows from the takes.
        const int leftovers = 220 - 15 * takes_this_hand;
        // Fourteen takes leave 220 - 210 = 10, the least a hand can end with; a fifteenth would
        // give -5 and is refused.
        if (leftovers <= 0 || leftovers % 15 != 10)
            return "leftovers worth " + std::to_string(leftovers);
        if (game.next_card != DECK_SIZE || table_count() != 0)
            return "a hand scored before its cards were all played";
        // With deck, table and hands used up, nothing may be left in play and the sheets alone
        // must account for all 40 cards.
        return check_cards("score", 0);
    }
    case EVENT_WIN: {
        const int w = event->player;
        // The winner must be strictly ahead, so a tie at the top fails as well.
        for (int p = 0; p < n; p++)
            if (p != w && game.sheets[p].points >= game.sheets[w].points)
                return "a winner without the most points";
        if (game.sheets[w].points < settings.target_points)
            return "a winner below the target";
        return std::string();
    }
    case EVENT_MATCH:
        break;
    }
    return std::string();
}

std::string check_invariants(const MoveEvent *event)
{
    // Must run before the pointer is compared, because a deal event updates expected_next_card
    // here. A deal or take that is never passed in leaves the running counts behind, and sound
    // events after it are then reported as broken.
    std::string failure = check_event(event);
    // The match event goes out before the first hand is dealt, when both numbers may still belong
    // to an earlier match, so it is exempt.
    if (failure.empty() && event->kind != EVENT_MATCH && game.next_card != expected_next_card)
        failure = "next_card " + std::to_string(game.next_card) + ", expected " + std::to_string(expected_next_card);
    return failure;
}

long card_counts_done(void)
{
    return card_counts;
}

static bool is_card(const Card &card)
{
    return card.suit >= 0 && card.suit <= 3 && card.rank >= 0 && card.rank <= 9;
}

// A slot of the table or a hand: a card, or empty (whatever its other fields hold); marks are 0 or 1.
static bool is_slot(const Card &card)
{
    const bool flags = (card.marked == 0 || card.marked == 1) && (card.extra_mark == 0 || card.extra_mark == 1);
    return flags && card.rank >= 0 && card.rank <= 9 && (is_card(card) || card.suit == EMPTY_SUIT);
}

// Every option of rules holds a value of the table; the failure names the option and its value.
static std::string check_settings(const MatchSettings &rules)
{
    // Worded in the row order of match_options, since the index found below picks from both; a
    // reordered or added option needs the same change here.
    static const char *const said[MATCH_OPTION_COUNT] = {"player count", "target", "rule set", "level"};
    const char *const illegal = illegal_match_option(rules);
    if (illegal == nullptr)
        return std::string();
    int o = 0;
    // Comparing pointers is enough, and the loop is sure to end, because illegal_match_option
    // returns the key pointer out of this same table.
    while (match_options[o].key != illegal)
        o++;
    return said[o] + (" " + std::to_string(rules.*(match_options[o].field)));
}

// Needs n already checked: it divides by 3 * n, so a player count of 0 would be a division by
// zero.
static std::string check_players_and_flags(const GameState &state, int n)
{
    if (state.current_player < 0 || state.current_player >= n)
        return "current player " + std::to_string(state.current_player);
    if (state.last_capturer < 0 || state.last_capturer >= n)
        return "last capturer " + std::to_string(state.last_capturer);
    if (state.opening_pending != 0 && state.opening_pending != 1)
        return "opening flag " + std::to_string(state.opening_pending);
    if (state.last_laid_slot != NO_SLOT && (state.last_laid_slot < 0 || state.last_laid_slot >= TABLE_SLOTS))
        return "last laid slot " + std::to_string(state.last_laid_slot);
    // A hand deals 3n + 4 cards, each later round 3n, and the last round ends the deck.
    const int first = 3 * n + OPENING_TABLE;
    // For two players the lawful values are 10, 16, 22, 28, 34 and 40; 18 fails because (18 - 10)
    // % 6 is 2.
    if (state.next_card < first || state.next_card > DECK_SIZE || (state.next_card - first) % (3 * n) != 0)
        return "next card " + std::to_string(state.next_card);
    return std::string();
}

// Each of the 40 cards once in the deck, and once among the undealt, the table, the hands and the captured.
static std::string check_card_places(const GameState &state, int n)
{
    // Two tallies: in_deck proves that the whole deck, dealt part included, holds each card once,
    // while places counts where each card is now.
    int in_deck[DECK_SIZE] = {};
    int places[DECK_SIZE] = {};
    for (int i = 0; i < DECK_SIZE; i++) {
        const Card &card = state.deck[i];
        // Rejected before card_index is used, so that the tallies are never indexed with an
        // impossible card.
        if (!is_card(card) || card.marked != 0 || card.extra_mark != 0)
            return "deck entry " + std::to_string(i) + " is no card";
        in_deck[card_index(card)]++;
        if (i >= state.next_card)
            places[card_index(card)]++;
    }
    for (int i = 0; i < DECK_SIZE; i++)
        if (in_deck[i] != 1)
            return "card " + std::to_string(i) + " " + std::to_string(in_deck[i]) + " times in the deck";
    for (const Card &card : state.table) {
        if (!is_slot(card))
            return "a table slot holds no card";
        if (is_occupied(card))
            places[card_index(card)]++;
    }
    // Runs over all the seats, not just the n in play, so that a card left in an unused hand is
    // found.
    for (int p = 0; p < MAX_PLAYERS; p++)
        for (const Card &card : state.hands[p]) {
            if (!is_slot(card))
                return "a hand slot holds no card";
            if (is_occupied(card) && p >= n)
                return "a card in the hand of player " + std::to_string(p + 1) + " of " + std::to_string(n);
            if (is_occupied(card))
                places[card_index(card)]++;
        }
    for (int i = 0; i < DECK_SIZE; i++) {
        // The flag must be 0 or 1 before it is added, or a bad one could hide a fault: a card in
        // two places with a flag of -1 would add up to 1.
        if (state.captured[i] != 0 && state.captured[i] != 1)
            return "captured flag " + std::to_string(state.captured[i]);
        places[i] += state.captured[i];
        if (places[i] != 1)
            return "card " + std::to_string(i) + " in " + std::to_string(places[i]) + " places";
    }
    return std::string();
}

// The sheets hold what the captured flags say, every take is worth 15, and nobody has won yet.
static std::string check_sheets(const GameState &state, const MatchSettings &rules)
{
    // Rebuilds the card counts from the captured flags and compares them with the sums of the
    // sheets. Sweeps and points cannot be derived from the flags, so those are only held to a
    // range.
    const int n = rules.player_count;
    ScoreSheet flagged{};
    int value = 0;
    for (int i = 0; i < DECK_SIZE; i++) {
        if (!state.captured[i])
            continue;
        // Undoes the index suit * 10 + rank: 37 becomes suit 3, rank 7.
        const Card card{i / 10, i % 10, 0, 0};
        flagged.cards++;
        flagged.coins += card.suit == COINS;
        flagged.sevens += card.rank == SEVEN_RANK;
        flagged.seven_of_coins += card.suit == COINS && card.rank == SEVEN_RANK;
        value += card_value(card);
    }
    ScoreSheet summed{};
    // Four players score as two sides, whose points stand on the first two sheets; with two or
    // three players each is a side.
    const int sides = n == 4 ? 2 : n;
    int totals[MAX_PLAYERS] = {};
    for (int p = 0; p < MAX_PLAYERS; p++) {
        const ScoreSheet &sheet = state.sheets[p];
        const int32_t counts[] = {sheet.cards,          sheet.coins,  sheet.sevens,
                                  sheet.seven_of_coins, sheet.sweeps, sheet.points};
        // The bounds also keep the sums below from overflowing, and a seat outside the match must
        // have an all-zero sheet.
        for (int32_t count : counts)
            if (count < 0 || count > 999 || (p >= n && count != 0))
                return "the sheet of player " + std::to_string(p + 1) + " out of range";
        if (p >= sides && sheet.points != 0)
            return "points on the sheet of player " + std::to_string(p + 1);
        summed.cards += sheet.cards;
        summed.coins += sheet.coins;
        summed.sevens += sheet.sevens;
        summed.seven_of_coins += sheet.seven_of_coins;
        totals[p] = sheet.points;
    }
    if (summed.cards != flagged.cards || summed.coins != flagged.coins || summed.sevens != flagged.sevens ||
        summed.seven_of_coins != flagged.seven_of_coins)
        return "the sheets disagree with the captured cards";
    // Between moves the captured cards come from whole takes, so 45 is three of them and 50 is
    // impossible. resume_invariant_checks relies on this when it divides.
    if (value % FIFTEEN != 0)
        return "captured cards worth " + std::to_string(value);
    if (state.captures_since_deal < 0 || state.captures_since_deal > state.sheets[0].cards)
        return "captures since the deal " + std::to_string(state.captures_since_deal);
    if (state.match_sweeps < 0 || state.match_sweeps > 999)
        return "match sweeps " + std::to_string(state.match_sweeps);
    if (match_winner(totals, sides, rules.target_points) >= 0)
        return "a match already won";
    return std::string();
}

// The order matters: the settings come first because the player count is a divisor and a bound in
// the later checks, and each step runs only if those before it passed.
std::string check_match_state(const GameState &state, const MatchSettings &rules)
{
    std::string failure = check_settings(rules);
    if (failure.empty())
        failure = check_players_and_flags(state, rules.player_count);
    if (failure.empty())
        failure = check_card_places(state, rules.player_count);
    if (failure.empty())
        failure = check_sheets(state, rules);
    return failure;
}

void resume_invariant_checks(void)
{
    int captured_value = 0;
    // The value of a card follows from its index alone: i % 10 is the rank, and rank 0 counts 1.
    for (int i = 0; i < DECK_SIZE; i++)
        if (game.captured[i])
            captured_value += i % 10 + 1;
    // Captured cards worth 60 give four takes, so the next event is checked against 220 - 60 =
    // 160. The division is exact for a state that check_match_state accepts.
    takes_this_hand = captured_value / FIFTEEN;
    // The present pointer is taken as right, and later rounds add their 3n cards to it.
    expected_next_card = game.next_card;
}
