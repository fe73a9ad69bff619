#include "Scenes/Battle/Framing.h"

#include "Engine/Canvas/Canvas.h"
#include "Scenes/Battle/Stage.h"

namespace {

constexpr float c_Pitch = 55;
// The part of the screen that the top of the slab may fill.
constexpr float c_BoardWidth = 0.95f;
constexpr float c_BoardTop = 0.385f;
constexpr float c_BoardBottom = 0.845f;
// Scenery at scale 1 is made for a screen that is this many units wide at this height.
constexpr float c_SceneryWidth = 8.8f;
constexpr float c_SceneryLine = 0.25f;

float HalfHeight() { return Tan(glm::radians(Framing::c_FieldOfView) / 2); }

// Towards a place on the screen; one unit of it is one unit of depth.
Vec3 Sight(Vec2 place) {
    const Vec2 centred{(2 * place.x - 1) * Canvas::c_ReferenceAspect, 1 - 2 * place.y};
    return Framing::CameraRotation() * Vec3(centred * HalfHeight(), 1);
}

}  // namespace

Framing::Framing(Vec2i boardSize) : m_SlabReach(Vec2(boardSize) / 2.0f + Stage::c_RimWidth) {
    const Vec3 near = Sight({0.5f, c_BoardBottom});
    const Vec3 far = Sight({0.5f, c_BoardTop});
    const float lengthPerDepth = far.z * near.y / far.y - near.z;

    // How far off the slab's near edge must be for each of its sides to fit.
    const float forWidth = m_SlabReach.x / (c_BoardWidth * HalfHeight() * Canvas::c_ReferenceAspect);
    const float forLength = 2 * m_SlabReach.y / lengthPerDepth;
    const float depth = std::max(forWidth, forLength);

    // A short board leaves part of its band empty, which is shared out before and behind it.
    const float spare = (1 - forLength / depth) * (c_BoardBottom - c_BoardTop);
    m_CameraPosition = Vec3(0, 0, -m_SlabReach.y) - Sight({0.5f, c_BoardBottom - spare / 3}) * depth;
}

Quat Framing::CameraRotation() { return Euler(c_Pitch, 0, 0); }

Vec3 Framing::PointAt(Vec2 place, float height) const {
    const Vec3 sight = Sight(place);
    return m_CameraPosition + sight * ((height - m_CameraPosition.y) / sight.y);
}

Vec3 Framing::GrassAt(Vec2 place) const { return PointAt(place, Stage::c_GrassHeight); }

float Framing::SceneryScale() const { return 2 * GrassAt({1, c_SceneryLine}).x / c_SceneryWidth; }
