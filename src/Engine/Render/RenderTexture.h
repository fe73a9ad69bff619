// A picture that a camera draws and an image shows. It starts each frame clear, and has premultiplied alpha.
#pragma once

#include "Engine/Scene/Math.h"
#include "Engine/Scene/Ref.h"

struct RenderTexture : Referable {
    RenderTexture(Vec2i pixels, int depth) : size(pixels), depthBits(depth) {}

    const Vec2i size;
    const int depthBits;
};
