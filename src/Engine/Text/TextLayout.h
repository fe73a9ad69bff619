// Where the characters of a text lie, in its object's own units.
#pragma once

#include <vector>

#include "Engine/Scene/Math.h"

struct TextLayout {
    struct Character {
        bool isVisible = false;
        // Of the first of its four vertices: bottom left, top left, top right, bottom right.
        size_t vertexIndex = 0;
        float baseline = 0;
        size_t line = 0;
    };
    struct Line {
        float baseline = 0;
    };

    std::vector<Character> characters;
    std::vector<Line> lines;
    std::vector<Vec3> vertices;
};
