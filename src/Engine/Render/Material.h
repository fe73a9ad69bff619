// How a surface is shaded. Its colour multiplies the mesh's own vertex colours.
#pragma once

#include "Engine/Scene/Color.h"

enum class Shading {
    Lit,
    Unlit,
    // For lines: flowing bands of every hue in place of the line's own colours.
    Rainbow,
};

struct Material {
    Color color = c_White;
    Shading shading = Shading::Lit;

    bool operator==(const Material&) const = default;
};
