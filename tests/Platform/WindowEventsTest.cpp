/*
 * Feeds made-up SDL events through WindowEvents and checks what the game's input, screen size and
 * pause state make of them. Send keeps the needed order: an event is queued, delivered, then seen
 * by a frame of the game.
 */
#include <SDL.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Application.h"
#include "Platform/WindowEvents.h"
#include "Support/OffscreenWindow.h"
#include "Support/RuntimeTest.h"

using namespace testing;

namespace {

class WindowEventsTest : public RuntimeTest {
protected:
    WindowEventsTest() {
        // Takes the events that opening the window queued, so that no test meets them.
        m_Events.Deliver();
        m_Runtime->SetScreenSize(m_Window.SizeInPixels());
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        m_Events.Deliver();
        Frames();
    }

    void PressMouse(Uint8 button, int x, int y) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
    }

    void ChangeWindow(Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    OffscreenWindow m_Window{{400, 1000}};
    WindowEvents m_Events{m_Window};
};

TEST_F(WindowEventsTest, TheLeftButtonIsAFingerUntilFocusIsLost) {
    PressMouse(SDL_BUTTON_RIGHT, 200, 100);
    EXPECT_THAT(Input::Touches(), IsEmpty());

    PressMouse(SDL_BUTTON_LEFT, 10, 100);
    EXPECT_TRUE(Input::WasPointerPressed());
    // SDL counts rows from the top and the game from the bottom, and a press means the middle of
    // its pixel: 1000 - 100 - 0.5 = 899.5.
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(10.5f, 899.5f)), 0.01f);

    // No release of the button follows, so the loss of focus alone must lift the finger.
    ChangeWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Input::IsPointerHeld());
}

// Made wide, it is filled to its edges, as one opened at that size is.
TEST_F(WindowEventsTest, AResizedWindowIsAllGame) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 400);
    m_Events.Deliver();
    EXPECT_EQ(Screen::Size(), Vec2i(1000, 400));

    // Column 990 lies outside the old width of 400, so a stale size would show here.
    PressMouse(SDL_BUTTON_LEFT, 990, 100);
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(990.5f, 299.5f)), 0.01f);
}

TEST_F(WindowEventsTest, MinimisingPausesUntilTheWindowIsBack) {
    struct Listener : Component {
        void OnPauseChanged(bool isPaused) override { heard.push_back(isPaused); }
        std::vector<bool> heard;
    };
    const auto& listener = Make<Listener>();
    ChangeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(m_Events.IsPaused());
    ChangeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(listener.heard, ElementsAre(true, false));

    EXPECT_FALSE(m_Events.WasClosed());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(m_Events.WasClosed());
}

}  // namespace
