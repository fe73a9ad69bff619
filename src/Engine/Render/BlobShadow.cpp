/*
 * Lays a sprite flat at the ground height below its object, and skips it once it has faded out or
 * is out of view.
 */
#include "Engine/Render/BlobShadow.h"

#include "Engine/Render/SpriteQuad.h"
#include "Engine/Render/View.h"

namespace {

constexpr Color c_Tint = Color::Hex(0x1C2048);
// Keeps it from flickering against the ground.
constexpr float c_Clearance = 0.012f;
constexpr float c_GoneAtHeight = 4;
constexpr float c_GoneAtDepth = 0.5f;

}  // namespace

void BlobShadow::Draw(View& view) {
    static const Sprite& s_Blob = *Sprite::Load("shadow");

    const Vec3 position = Object().Position();
    const float height = position.y - m_GroundHeight;
    // Fades over 4 units upwards but only 0.5 downwards: 1 above the ground leaves 0.75, and 0.25
    // below it leaves 0.5.
    const float strength = 1 - (height > 0 ? height / c_GoneAtHeight : -height / c_GoneAtDepth);
    const Vec3 centre{position.x, m_GroundHeight + c_Clearance, position.z};
    const Vec2 half = m_Size * Vec2(Object().Scale().x, Object().Scale().z) / 2.0f;
    if (strength <= 0 || !view.Sees(centre, glm::length(half))) return;

    // It turns with its object, but stays flat on the ground.
    const Vec3 side = Object().Rotation() * c_Right;
    const Vec3 level = Normalized({side.x, 0, side.z});
    // A right axis that points straight up or down has no level part, so the world's right stands
    // in.
    const Vec3 across = level == c_Zero ? c_Right : level;
    view.shadows.Add(SpriteQuad(s_Blob, centre, across * half.x, glm::cross(across, c_Up) * half.y,
                                c_Tint.WithAlpha(m_Opacity * strength)));
}
