// A sprite laid out in the world.
#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Render/QuadList.h"

// `toRight` and `toTop` lead from the centre to the middles of those edges.
inline Quad SpriteQuad(const Sprite& sprite, Vec3 centre, Vec3 toRight, Vec3 toTop, Color color) {
    const Bounds2& uv = sprite.uv;
    return {{{centre - toRight - toTop, uv.min, color},
             {centre - toRight + toTop, {uv.min.x, uv.max.y}, color},
             {centre + toRight + toTop, uv.max, color},
             {centre + toRight - toTop, {uv.max.x, uv.min.y}, color}}};
}
