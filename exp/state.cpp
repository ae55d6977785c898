// The store's one state record and its reset.
#include "exp/state.h"

ExpState exp_state;

void exp_reset_state()
{
    exp_state = ExpState{};
}
