// The pieces Experto's and Maestro's look-ahead share: the view as a playout, the deals of the unseen
// cards, the candidate moves and what a played-out hand is worth to the view's side.
#pragma once

#include <cstdint>

#include "ai/expert.h"
#include "ai/playout.h"

enum {
    // Candidates weighed by playouts: a hand of three with TAKES_PER_CARD captures each and three
    // lay-downs makes fifteen, so every candidate of any hand is weighed (the steals are at most four).
    MAX_ROOT = 16,
    // The captures of one hand card (or the steals) kept as candidates: the rules' player's own, then
    // the heaviest others. Each one more takes its share of the fixed budget from the rest, and the
    // lighter captures of one card mostly differ in a card that counts for no category.
    TAKES_PER_CARD = 4,
    // The listing of a table's combinations stops after this many steps: a table of up to a dozen
    // cards (4,096 combinations at most) is always listed whole, a crowded one of twenty-one (two
    // million) stays bounded. What it misses are further alternatives; the rules' own capture is
    // always a candidate.
    ENUMERATION_STEPS = 20000,
    // A match won or lost outright, in outcome_value's half points: eight points, more than any hand
    // gives, so that a win in reach is taken and a loss in view is fought off before anything else.
    // Measured: at 0 the same two rows gave 85.9% and 68.3%, inside the intervals, since only the
    // last moves of a match meet it; the plain position "the winning points" (tests) shows it decide.
    WIN_BONUS = 16,
};

uint32_t mix(uint32_t hash, uint32_t word);
// The seed of a decision, from the view alone: the same position gives the same choice.
uint32_t view_seed(const PlayerView &view, uint32_t salt);
// What a played-out hand is worth to the view's side: its points against the others' (in half points
// with three players, where each of the others counts half), and the match won or lost outright.
int outcome_value(const PlayerView &view, const int points[MAX_PLAYERS]);

// The playout as the view stands, the other hands empty and the unseen cards not yet dealt.
struct Root {
    Playout base;
    int unseen[DECK_SIZE];
    int unseen_count;
};

void build_root(const PlayerView &view, Root &root);
// One deal of the unseen cards: the other hands get their counts, the deck the rest, in a random order.
// Which slots of another hand hold its cards cannot matter: the cards in them are random.
void deal_unseen(const PlayerView &view, const Root &root, Playout &g, Random &random);

// A candidate: a steal (hand_slot -1) or a move of hand_slot taking the table slots in slots (0: laid).
struct Candidate {
    int hand_slot;
    uint32_t slots;
    int weight;  // the rules' player's liking, which orders the candidates and breaks ties
};

struct CandidateList {
    Candidate items[MAX_ROOT];
    int count;
};

void add_candidate(CandidateList &list, const Candidate &candidate);
// The combinations for target as entry masks with their weights: own (the rules' player's) first, then
// the heaviest others, at most TAKES_PER_CARD in all.
int combinations_for(const TableEntries &entries, int skip, int target, uint32_t own, Candidate *out);
// The steal's candidates at the position: the rules' player's fifteen first, then the heaviest others;
// false when no steal is due.
bool list_steal_candidates(const Position &at, CandidateList &list);
// The move's candidates of player: the captures of each hand card, the rules' player's own and the
// heaviest others, heaviest first; then each lay-down. False for an empty hand.
bool list_move_candidates(const Position &at, int player, CandidateList &list);
// Plays the candidate at the root, then everyone as the rules' player to the end of the hand, but the
// seats of wary (bit p for seat p), which move as wary_move does; returns the work the playout took, in
// turns (play_to_hand_end), the measure of a search's work.
int play_candidate(Playout &g, int me, const Candidate &candidate, Random &random, uint32_t wary = 0);
void to_take(uint32_t slots, TableTake *take);
