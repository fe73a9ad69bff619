#pragma once

#include <string_view>

#include "Engine/Text/Text.h"

// The size, in canvas units, of the box around a toast or a banner. A message that would take two thirds of the
// screen's width or more is measured as two lines.
Vec2 MessageBoxSize(const Text& style, std::string_view message);
