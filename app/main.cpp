// The entry point of the game program.
#include "app/frame_loop.h"
#include "app/startup.h"

int main(void)
{
    int status = 0;
    if (!start_up(&status))
        return end_program(status);
    run_frame_loop();
    return end_program(shut_down());
}
