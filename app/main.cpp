// The entry point of the game program.
#include "app/frame_loop.h"
#include "app/session/frame_input.h"
#include "app/session/run_options.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    RunOptions options;
    if (!parse_run_options(argc, argv, &options))
        return 2;
    int status = 0;
    if (!begin_session(options, &status) || !start_up(&status))
        return end_program(status);
    run_frame_loop();
    // A replay that went apart from its recording fails, for the scripts that replay sessions.
    const bool replayed_whole = end_session();
    const int ended = shut_down();
    return end_program(replayed_whole ? ended : 3);
}
