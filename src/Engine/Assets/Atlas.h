// The one texture that holds every sprite and every glyph, so that all quads can be drawn together.
#pragma once

#include <cstdint>
#include <span>

#include "Engine/Scene/Math.h"

struct AtlasImage {
    Vec2i size{0};
    // RGBA with premultiplied alpha; the first row is v = 0. A glyph is a distance field in all four channels,
    // with 0.5 on its outline.
    std::span<const uint8_t> pixels;
};

namespace Atlas {

// The pixels are made on the first call, which a run without a display never makes.
AtlasImage Image();

}  // namespace Atlas
