#include "Platform/DisplayLoss.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <X11/Xlib.h>
#define PELLORAN_X11 1
#endif

namespace {

std::function<void()> s_End;

#ifdef PELLORAN_X11
XIOErrorHandler s_Previous = nullptr;
bool s_IsEnding = false;

// Xlib ends the process once this returns, so it never does.
[[noreturn]] int OnLostConnection(Display* /*display*/) {
    // Ending may ask the display something once more, which lands here again.
    if (!std::exchange(s_IsEnding, true) && s_End) s_End();
    std::_Exit(EXIT_FAILURE);
}
#endif

}  // namespace

DisplayLoss::DisplayLoss(std::function<void()> end) {
#ifdef PELLORAN_X11
    // SDL shares the process's one Xlib, whose handler is the same for every connection.
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    s_End = std::move(end);
    s_IsEnding = false;
    s_Previous = XSetIOErrorHandler(OnLostConnection);
    m_IsWatching = true;
#else
    (void)end;
#endif
}

DisplayLoss::~DisplayLoss() {
#ifdef PELLORAN_X11
    if (!m_IsWatching) return;
    XSetIOErrorHandler(s_Previous);
    s_End = nullptr;
#endif
}
