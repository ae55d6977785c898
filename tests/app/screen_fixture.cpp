// The shared screen and font of the pixel checks.
#include "screen_fixture.h"

SDL_Surface *ScreenTest::shared_screen = nullptr;
TTF_Font *ScreenTest::shared_font = nullptr;
