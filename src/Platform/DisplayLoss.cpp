#include "Platform/DisplayLoss.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>

#include "Engine/Scene/Log.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <X11/Xlib.h>
#define PELLORAN_X11 1
#endif

namespace {

std::atomic<DisplayLoss::Kind> s_Loss = DisplayLoss::Kind::Nothing;

#ifdef PELLORAN_X11
// Long enough for the drawing thread to finish a slow frame and save.
constexpr auto c_WaitForTheDrawingThread = std::chrono::seconds(10);

std::thread::id s_DrawingThread;
Display* s_Display = nullptr;
std::atomic<::Window> s_Window = 0;
XIOErrorHandler s_PreviousLossHandler = nullptr;
XErrorHandler s_PreviousErrorHandler = nullptr;

void Note(DisplayLoss::Kind kind) {
    auto none = DisplayLoss::Kind::Nothing;
    s_Loss.compare_exchange_strong(none, kind);
}

int OnLostConnection(Display* display) {
    Note(DisplayLoss::Kind::Display);
    if (std::this_thread::get_id() == s_DrawingThread) return 0;
    // Xlib holds the display for the thread that met the loss, so that no other goes on with it; the drawing thread
    // must, to end its frame. This one waits for it to end the process.
    XUnlockDisplay(display);
    std::this_thread::sleep_for(c_WaitForTheDrawingThread);
    std::_Exit(EXIT_FAILURE);
}

// Left to itself, Xlib ends the process once the handler above returns. Returning here instead makes its calls
// fail from then on.
void AfterLostConnection(Display* /*display*/, void* /*data*/) {}

// Called with the library's lock held, so it asks the display nothing.
int OnError(Display* display, XErrorEvent* error) {
    if (error->resourceid == s_Window) {
        Note(DisplayLoss::Kind::Window);
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Log::Warning("The display refused a request ({}, request {}.{}, about 0x{:x})", text, error->request_code,
                 error->minor_code, error->resourceid);
    return 0;
}
#endif

}  // namespace

DisplayLoss::DisplayLoss() {
    s_Loss = Kind::Nothing;
#ifdef PELLORAN_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    s_DrawingThread = std::this_thread::get_id();
    s_Display = info.info.x11.display;
    s_Window = info.info.x11.window;
    // SDL shares the process's one Xlib, whose handlers are the same for every connection.
    s_PreviousLossHandler = XSetIOErrorHandler(OnLostConnection);
    s_PreviousErrorHandler = XSetErrorHandler(OnError);
    XSetIOErrorExitHandler(s_Display, AfterLostConnection, nullptr);
#endif
}

DisplayLoss::~DisplayLoss() {
#ifdef PELLORAN_X11
    if (!s_Display) return;
    XSetIOErrorExitHandler(s_Display, nullptr, nullptr);
    XSetErrorHandler(s_PreviousErrorHandler);
    XSetIOErrorHandler(s_PreviousLossHandler);
    s_Display = nullptr;
    s_Window = 0;
#endif
}

DisplayLoss::Kind DisplayLoss::Met() { return s_Loss; }
