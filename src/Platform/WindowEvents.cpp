/*
 * Empties SDL's event queue and passes each event on: presses, moves, the wheel and keys to the
 * InputQueue, and focus, pauses and size to the current Runtime. A runtime must therefore exist
 * before Deliver is called. Mouse and touch positions both go through Window::ToGameScreen, so the
 * game sees a single kind of coordinates. Closing the window is only noted in m_WasClosed.
 */
#include "Platform/WindowEvents.h"

#include <SDL.h>

#include "Engine/Input/InputQueue.h"
#include "Engine/Runtime.h"

namespace {

// Real fingers count from 0.
constexpr int c_MouseFinger = -1;

InputQueue& Queue() { return Runtime::System<InputQueue>(); }

}  // namespace

void WindowEvents::Deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: m_WasClosed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
            default: HandleInput(event); break;
        }
    }
}

void WindowEvents::HandleInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 position = MousePosition(event.button.x, event.button.y);
            event.button.state == SDL_PRESSED ? Queue().Press(c_MouseFinger, position)
                                              : Queue().Release(c_MouseFinger, position);
            break;
        }
        // Moves are passed on whether or not the button is down.
        case SDL_MOUSEMOTION: Queue().Move(c_MouseFinger, MousePosition(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Queue().TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
            // The code of a key with a character is that character, in lower case.
            if (!event.key.repeat && event.key.keysym.sym <= SDLK_DELETE) {
                // Arrows, function keys and others without a character have codes far above
                // SDLK_DELETE, which is 127, so whatever gets here fits a char.
                Queue().PressKey(static_cast<char>(event.key.keysym.sym));
            }
            break;
        default: break;
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad is heard through the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    // Keeps the low 31 bits, so the number is never negative and cannot be taken for the mouse's
    // -1.
    const auto finger = static_cast<int>(touch.fingerId & SDL_MAX_SINT32);
    // SDL gives touches as shares of the window already, unlike the mouse.
    const Vec2 position = m_Window.ToGameScreen({touch.x, touch.y});
    switch (event.type) {
        case SDL_FINGERDOWN: Queue().Press(finger, position); break;
        case SDL_FINGERUP: Queue().Release(finger, position); break;
        default: Queue().Move(finger, position); break;
    }
}

// Losing the focus is reported apart from pausing: a window that is visible but not in front does
// not set m_IsPaused.
void WindowEvents::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Runtime::Current().SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        // The size is read anew because the event carries it in points, not in pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Runtime::Current().SetScreenSize(m_Window.SizeInPixels()); break;
        default: break;
    }
}

void WindowEvents::SetPaused(bool isPaused) {
    m_IsPaused = isPaused;
    Runtime::Current().SetPaused(isPaused);
}

Vec2 WindowEvents::MousePosition(int x, int y) const {
    // The half aims at the middle of the point. In a window of 540 x 960 points and as many
    // pixels, the top left point (0, 0) becomes (0.5, 959.5); with twice the pixels each way, it
    // becomes (1, 1919).
    return m_Window.ToGameScreen((Vec2(x, y) + 0.5f) / m_Window.SizeInPoints());
}
