// Carries what happens to the window into the current runtime: touches, keys, focus, pause and size.
#pragma once

#include "Platform/Window.h"

union SDL_Event;

class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : m_Window(window) {}

    // Takes all events that are waiting.
    void Deliver();

    bool WasClosed() const { return m_WasClosed; }
    bool IsPaused() const { return m_IsPaused; }

private:
    void HandleInput(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    void HandleWindowChange(int change);
    void SetPaused(bool isPaused);
    Vec2 MousePosition(int x, int y) const;

    const Window& m_Window;
    bool m_WasClosed = false;
    bool m_IsPaused = false;
};
