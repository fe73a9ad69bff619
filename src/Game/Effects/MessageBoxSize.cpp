/*
 * Measures the message on one line, measures it again with a break if that is too wide, and adds
 * the margin.
 */
#include "Game/Effects/MessageBoxSize.h"

#include <string>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Application.h"

namespace {

constexpr float c_WideFactor = 1.5f;
constexpr Vec2 c_Margin{1.4f, 1.2f};

// Breaks the line before the space that follows the first half of the words.
std::string InTwoLines(std::string_view message) {
    const auto wordCount = std::ranges::count(message, ' ') + 1;
    std::string lines;
    int spaces = 0;
    for (const char character : message) {
        // Four words give 4 / 2, so the break precedes the second space. A single word gives 0,
        // which no space matches.
        if (character == ' ' && ++spaces == wordCount / 2) lines += '\n';
        lines += character;
    }
    return lines;
}

}  // namespace

Vec2 MessageBoxSize(const Text& style, std::string_view message) {
    Vec2 size = style.PreferredSize(message);
    // Canvas units become pixels here: on a screen 1080 wide, the limit is 720.
    if (size.x * Canvas::ScaleFactor() * c_WideFactor >= static_cast<float>(Screen::Width())) {
        size = style.PreferredSize(InTwoLines(message));
    }
    return size * c_Margin;
}
