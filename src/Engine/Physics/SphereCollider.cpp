/*
 * Sizes the ball in the world without regard to sign: radius 0.5 at scale (1, -3, 2) gives 1.5.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Scene/SceneObject.h"

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

Solid SphereCollider::WorldSolid() const {
    const Vec3 radii = glm::abs(m_Radius * Object().Scale());
    return {Vec3(std::max({radii.x, radii.y, radii.z})), true};
}
