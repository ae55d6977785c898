// The computer players' working storage, shared by the steal and capture searches.
#include "ai/ai.h"
#include "ai/maestro.h"

Card table_list[TABLE_SLOTS];
int table_list_count = 0;
int32_t selection[TABLE_SLOTS];
CaptureCandidate candidates[MAX_CANDIDATES];
int candidate_count = 0;
int best_candidate = -1;

void reset_ai_state(void)
{
    for (Card &card : table_list)
        card = Card{};
    table_list_count = 0;
    for (int32_t &flag : selection)
        flag = 0;
    for (CaptureCandidate &candidate : candidates)
        candidate = CaptureCandidate{};
    candidate_count = 0;
    best_candidate = -1;
    reset_maestro_state();
}
