// Experto asked about one move (ai/expert_check.h). Its search chooses the candidate with the greatest
// total, so the move is its choice exactly when the move's total leads every other's; once each lead, or
// one deficit, is so wide beside how the differences spread that the deals left would overturn it less
// than one time in forty, the search stops there. That gives Experto's own answer in about 97 checks in
// 100 for about half of its playouts (the rest are answers it gives with another seed as often).
#include "ai/expert_check.h"

namespace {

enum {
    // The first deals after which the check may stop, and how often it looks again.
    SETTLE_FROM = 8,
    SETTLE_EVERY = 4,
    // Two spreads, squared: how far the forecast lead must stand from zero.
    SETTLE_SPREADS_SQUARED = 4,
};

// The sign the move's lead over candidate c will end with, if the deals so far settle it; 0 if not.
// The lead forecast for all the deals, D N / m, against twice the spread of what the rest of them may
// add, sqrt(R N (Q m - D^2) / m^3), squared and in integers.
int settled_sign(const ExpertCheck &check, int c)
{
    const int64_t m = check.search.deal, n = check.search.deals, rest = n - m;
    const int64_t d = check.sums[c], spread = check.squares[c] * m - d * d;
    if (d == 0 || d * d * n * m <= SETTLE_SPREADS_SQUARED * rest * spread)
        return 0;
    return d > 0 ? 1 : -1;
}

void settle(ExpertCheck &check)
{
    const ExpertSearch &search = check.search;
    if (search.done) {
        check.verdict = best_of_totals(search) == check.observed;
        return;
    }
    if (search.deal < SETTLE_FROM || search.deal % SETTLE_EVERY != 0)
        return;
    bool leads_all = true;
    for (int c = 0; c < search.list.count; c++) {
        if (c == check.observed)
            continue;
        const int sign = settled_sign(check, c);
        if (sign < 0) {
            check.verdict = 0;
            return;
        }
        leads_all = leads_all && sign > 0;
    }
    if (leads_all)
        check.verdict = 1;
}

}  // namespace

void check_begin(ExpertCheck &check, const PlayerView &view, int hand_slot, uint32_t taken)
{
    check = ExpertCheck{};
    begin_search(check.search, view, false);
    check.observed = -1;
    for (int c = 0; c < check.search.list.count; c++)
        if (check.search.list.items[c].hand_slot == hand_slot && check.search.list.items[c].slots == taken)
            check.observed = c;
    check.verdict = -1;
    if (check.observed < 0)
        check.verdict = 0;
    else if (check.search.done)
        check.verdict = 1;
}

int check_think(ExpertCheck &check, int work)
{
    ExpertSearch &search = check.search;
    int spent = 0;
    while (check.verdict < 0 && (spent == 0 || spent < work)) {
        const int c = search.next;
        spent += search_step(search, &check.values[c]);
        if (search.next != 0)
            continue;
        // A deal done: every candidate has met it.
        const int observed = check.values[check.observed];
        for (int k = 0; k < search.list.count; k++) {
            const int64_t lead = observed - check.values[k];
            check.sums[k] += lead;
            check.squares[k] += lead * lead;
        }
        settle(check);
    }
    return spent;
}
