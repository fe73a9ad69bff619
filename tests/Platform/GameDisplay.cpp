/*
 * Reaches the X connection under SDL's current window and sends requests over it, or over a second
 * connection to the same server. Xlib queues requests, so each path ends in a call that sends them
 * and waits for the server.
 */
#include "Platform/GameDisplay.h"

#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

SDL_SysWMinfo GameWindow() {
    SDL_SysWMinfo info;
    // SDL reads the version first and refuses to fill a struct without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::logic_error("The game's window is not on an X display");
    return info;
}

}  // namespace

void GameDisplay::AskOnce(bool onAnotherThread) {
    Display* const display = GameWindow().info.x11.display;
    if (!onAnotherThread) {
        XSync(display, False);
        return;
    }
    std::thread([display] { XSync(display, False); }).detach();
}

void GameDisplay::DestroyWindowFromOutside(const std::string& displayName) {
    const ::Window window = GameWindow().info.x11.window;
    Display* const other = XOpenDisplay(displayName.c_str());
    if (!other) throw std::runtime_error("The display cannot be opened by another program");
    XDestroyWindow(other, window);
    // Closing also sends the queued request, so no XSync is needed before it.
    XCloseDisplay(other);
}

void GameDisplay::AskSomethingRefused() {
    Display* const display = GameWindow().info.x11.display;
    // Ids under the server's own are nobody's.
    XDestroyWindow(display, 1);
    XSync(display, False);
}
