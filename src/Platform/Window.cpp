/*
 * Opens the SDL window with its OpenGL ES context and converts between the window's units and the
 * game's pixels. Parts owns the video system, the window and the context, which are made in that
 * order, each needing the one before. Failures in this are thrown with SDL's own reason in the
 * line. ShowProblem stands apart: it is static and needs no Window, so it can report that none
 * could be made.
 */
#include "Platform/Window.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL_image.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/SdlPointer.h"

namespace {

constexpr Vec2i c_PreferredSize{540, 960};
constexpr Vec2i c_SmallestSize{216, 384};
// Left free for the title bar.
constexpr int c_FrameHeight = 48;

#if defined(__linux__) && !defined(__ANDROID__)
constexpr std::string_view c_WithoutDisplay =
    ". To run it on a virtual display, install xvfb (tools/install-packages display does so on Debian 12), then: "
    "xvfb-run -a ./play";
#else
constexpr std::string_view c_WithoutDisplay;
#endif

[[noreturn]] void Fail(std::string_view problem, std::string_view advice = {}) {
    throw std::runtime_error(fmt::format("{} ({}){}", problem, SDL_GetError(), advice));
}

struct VideoSystem {
    VideoSystem() {
#if defined(__linux__) && !defined(__ANDROID__)
        // Left to itself, SDL falls back to a driver that shows nothing. The environment overrides this choice.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        // Otherwise SDL would catch SIGINT and SIGTERM itself, which the host's QuitSignals
        // handles. Like the other hints, it is set before the video system starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Here and in the next line SDL is kept from imitating a mouse for touches and touches for
        // a mouse, as WindowEvents handles both and would hear each press twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL by default asks the desktop to suspend its compositor for the window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display to open a window on", c_WithoutDisplay);
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Keeps the portrait shape of 9 to 16. A usable height of 768 leaves 720 below the title bar and
// gives 405 x 720; one of 1080 is capped at 540 x 960. The product comes before the division, as
// 540 / 960 alone would be 0 in integers.
Vec2i FittingSize() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return c_PreferredSize;
    const int height = std::clamp(room.h - c_FrameHeight, c_SmallestSize.y, c_PreferredSize.y);
    return {height * c_PreferredSize.x / c_PreferredSize.y, height};
}

}  // namespace

// Members are destroyed from the last to the first: context, window, then video system. This also
// cleans up when the constructor of Window throws halfway.
struct Window::Parts {
    VideoSystem video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> window;
    SdlPointer<void, SDL_GL_DeleteContext> context;
};

Window::Window(const std::string& title, std::optional<Vec2i> size) : m_Parts(std::make_unique<Parts>()) {
    // SDL reads these attributes when it makes the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer has buffers of its own, and only copies its result here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (!size) size = FittingSize();
    auto& window = m_Parts->window;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) m_Parts->context.reset(SDL_GL_CreateContext(window.get()));
    // Without a window there is no context either, so one check covers both.
    if (!m_Parts->context) Fail("OpenGL ES 3 is not available");

    // A window asked for at 100 x 200 keeps that as its minimum, instead of being forced up to the
    // usual one.
    SDL_SetWindowMinimumSize(window.get(), std::min(size->x, c_SmallestSize.x),
                             std::min(size->y, c_SmallestSize.y));
    // Asks for ShowFrame to keep step with the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Otherwise an input method may swallow key presses.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::ShowProblem(const std::string& title, const std::string& line, std::chrono::seconds shownFor) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Where SDL's box cannot open, it may fall back to a helper program that complains on the terminal.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    if (isatty(STDERR_FILENO)) return;
    // SDL's box waits until it is closed, so it is shown by a process of its own, which can be ended with all that
    // it started.
    const pid_t box = fork();
    if (box == 0) {
        // Parent and child both set the group, so that it exists whichever of them runs first.
        setpgid(0, 0);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
        // Leaves without running the exit handlers and static destructors inherited from the game.
        _exit(EXIT_SUCCESS);
    }
    if (box < 0) return;
    setpgid(box, box);
    const auto end = std::chrono::steady_clock::now() + shownFor;
    // Zero means that the box is still open; its end or an error leaves the loop.
    while (waitpid(box, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            // The negative number addresses the whole group, including helpers that the box
            // started. The wait after it collects the ended child.
            kill(-box, SIGKILL);
            waitpid(box, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
#else
    (void)shownFor;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
#endif
}

void Window::SetIcon(std::string_view picture) {
    SDL_RWops* const bytes = SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size()));
    // The 1 makes SDL_image close the stream, even when the picture cannot be read.
    if (const SurfacePointer icon{IMG_Load_RW(bytes, 1)}) SDL_SetWindowIcon(m_Parts->window.get(), icon.get());
}

void Window::ShowFrame() { SDL_GL_SwapWindow(m_Parts->window.get()); }

Vec2 Window::SizeInPoints() const {
    Vec2i size{1};
    SDL_GetWindowSize(m_Parts->window.get(), &size.x, &size.y);
    return size;
}

// Flips y, as the game counts from the bottom: a share of (0.25, 0.1) in 540 x 960 pixels becomes
// (135, 864).
Vec2 Window::ToGameScreen(Vec2 share) const { return Vec2(share.x, 1 - share.y) * Vec2(SizeInPixels()); }

Vec2i Window::SizeInPixels() const {
    Vec2i size{1};
    SDL_GL_GetDrawableSize(m_Parts->window.get(), &size.x, &size.y);
    return size;
}
