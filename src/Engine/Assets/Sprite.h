// A picture from assets/sprites/, drawn from an SVG file into the atlas.
#pragma once

#include <string>

#include "Engine/Scene/Math.h"

struct Sprite {
    // By the file's stem; kept until the process ends. Throws when there is no such sprite.
    static const Sprite* Load(const std::string& name);

    std::string name;
    // In canvas units.
    Vec2 size{0};
    // The margins that do not stretch: left, top, right, bottom. All zero for a sprite that is not sliced.
    Vec4 slices{0};
    // Its place in the atlas; `min` is the picture's bottom left.
    Bounds2 uv;
};
