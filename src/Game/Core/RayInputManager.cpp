/*
 * Turns a screen point into a camera ray, tells whether the interface covers the point, and casts
 * rays against the layers that the focus switch selects.
 */
#include "Game/Core/RayInputManager.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Render/Camera.h"

namespace Velmora::Core {

namespace {
constexpr float c_RayLength = 1000;
}  // namespace

Ray RayInputManager::GetRay(Vec2 position) { return Camera::Main()->ScreenRay(position); }

bool RayInputManager::IsPositionUnobstructed(Vec2 position) { return !Canvas::HitTest(position); }

std::optional<RayHit> RayInputManager::Raycast(const Ray& ray) const {
    return Physics::Raycast(ray, c_RayLength, m_IsFocusActive ? m_FocusLayer : m_DefaultLayer);
}

}  // namespace Velmora::Core
