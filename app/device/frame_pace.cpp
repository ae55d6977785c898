// The sleep that ends a frame at its time.
#include "app/device/frame_pace.h"

void wait_until(Uint32 deadline)
{
    // Signed difference: right across the wrap of the millisecond clock.
    const Sint32 left = (Sint32)(deadline - SDL_GetTicks());
    if (left > 0)
        SDL_Delay((Uint32)left);
}
