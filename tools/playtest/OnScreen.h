// What a player sees of the interface and can reach. Whatever lies behind a pop-up, the menu or an overlay is left
// out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"

namespace OnScreen {

struct SeenButton {
    // That of its object.
    std::string name;
    Vec2 middle;
};

// Those that a tap on their middle would press.
std::vector<SeenButton> Buttons();
// The middle of the button whose object has that name, when a tap there would press it.
std::optional<Vec2> FindButton(std::string_view name);

std::vector<std::string> Texts();
bool Shows(std::string_view text);

}  // namespace OnScreen
