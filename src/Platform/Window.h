// The window with its OpenGL ES 3 context, which the game fills whatever its shape. With SDL_VIDEODRIVER=offscreen
// it needs no display.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Scene/Math.h"

class Window {
public:
    // Without a size it is a portrait that fits the display. Throws std::runtime_error, with a line for the player,
    // when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title, std::optional<Vec2i> size = {});
    ~Window();

    // How long a box of ShowProblem waits for a player to close it.
    static constexpr std::chrono::seconds c_ProblemShownFor{60};

    // Shows `line` in a box of its own, for a player who started the game from a menu and sees no terminal, and
    // returns once it is closed, or after `shownFor`, as nobody may be there to close it (a script under a virtual
    // display). Where there is no display, or where the line went to a terminal, there is no box.
    static void ShowProblem(const std::string& title, const std::string& line,
                            std::chrono::seconds shownFor = c_ProblemShownFor);

    // From the picture's bytes; one that cannot be drawn leaves the icon as it is.
    void SetIcon(std::string_view picture);
    void ShowFrame();

    // In pixels, the game's screen size.
    Vec2i SizeInPixels() const;

    // The size in the units of mouse events, which on a dense display are larger than pixels.
    Vec2 SizeInPoints() const;
    // From shares of the window's size, counted from its top left, to the game's screen.
    Vec2 ToGameScreen(Vec2 share) const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_Parts;
};
