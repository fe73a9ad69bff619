/*
 * Measures how many pixels one world unit covers at the ball, and enlarges the look when it would
 * fall below its least height.
 */
#include "Scenes/Shooter/BallLook.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneObject.h"

void BallLook::Fit() {
    const Camera& camera = *Camera::Main();
    const Vec3 at = Object().Position();
    const Vec3 point = camera.WorldToScreen(at);
    const float unitHeight =
        glm::distance(Vec2(point), Vec2(camera.WorldToScreen(at + camera.Object().Rotation() * c_Up)));
    // Sizes are compared in world units, then divided by the parent's scale, since the look is
    // scaled locally.
    const float parentScale = Object().Parent()->Scale().x;
    float diameter = m_Scale * parentScale;
    // Behind the camera the projection means nothing, so the plain scale stays.
    if (point.z > 0 && unitHeight > 0)
        diameter = std::max(diameter, m_LeastHeight * static_cast<float>(Screen::Size().y) / unitHeight);
    Object().SetLocalScale(diameter / parentScale);
    if (m_Trail) m_Trail->m_Width = diameter * m_TrailWidth;
}
