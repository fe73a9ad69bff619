// A real window and GL context that need no display.
#pragma once

#include <cstdlib>

#include "Platform/Window.h"

inline Window OffscreenWindow(Vec2i size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Window("Test", size);
}
