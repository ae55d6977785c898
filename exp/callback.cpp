// The unlock callback and the greeting of a user who has a name.
#include "exp/state.h"

#include <string>

using namespace exp_internal;

void exp_set_callback(UnlockCallback callback)
{
    exp_state.unlock_callback = callback;
    if (!callback || exp_state.user_name.empty())
        return;
    const std::string greeting = "Login... " + exp_state.user_name;
    callback(0, 0, greeting.c_str(), "");
}
