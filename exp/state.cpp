// The store's one state record and its reset.
#include "exp/state.h"

exp_internal::ExpState exp_state;

void exp_reset_state()
{
    exp_state = exp_internal::ExpState{};
}
