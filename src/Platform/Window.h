// The window with its OpenGL ES 3 context, and the part of it that the game fills. With SDL_VIDEODRIVER=offscreen
// it needs no display.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Scene/Math.h"

class Window {
public:
    // Without a size it is a portrait that fits the display. Throws std::runtime_error, with a line for the player,
    // when there is no display or no OpenGL ES 3.
    explicit Window(const std::string& title, std::optional<Vec2i> size = {});
    ~Window();

    void SetIcon(const std::filesystem::path& picture);
    void ShowFrame();

    // The game's area, in pixels from the bottom left of the window.
    Vec2i GameSize() const;
    Vec2i GameCorner() const;

    // The size in the units of mouse events, which on a dense display are larger than pixels.
    Vec2 SizeInPoints() const;
    // From shares of the window's size, counted from its top left, to the game's screen.
    Vec2 ToGameScreen(Vec2 share) const;

private:
    struct Parts;

    Vec2i SizeInPixels() const;

    std::unique_ptr<Parts> m_Parts;
};
