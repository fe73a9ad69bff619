/*
 * Tests rays against a single collider and keeps its object's PhysicsBody up to date. Switching a
 * collider on or off enters it in or takes it from the roster that Physics::Raycast walks, and
 * asks the body for a rebuild.
 */
#include "Engine/Physics/Collider.h"

#include <limits>

#include "Engine/Physics/Simulation/PhysicsBody.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Roster.h"

namespace {

PerRun<uint32_t> s_LastSerial;

// The sphere is centred on the origin. A ray from (0, 0, -5) along +z at radius 1 is nearest after
// 5, with a half chord of 1, and so enters at 4.
std::optional<float> EnterSphere(const Ray& ray, float radius) {
    const float toNearest = -glm::dot(ray.origin, ray.direction);
    const Vec3 nearest = ray.At(toNearest);
    const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0) return {};
    return toNearest - std::sqrt(halfChordSquared);
}

std::optional<float> EnterBox(const Ray& ray, Vec3 halfSize) {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either misses or is not limited by them; dividing by
        // the zero would spoil the result.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return {};
            continue;
        }
        const float toMiddle = -ray.origin[axis] / ray.direction[axis];
        const float halfWay = halfSize[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, toMiddle - halfWay);
        leave = std::min(leave, toMiddle + halfWay);
    }
    // The ray left one pair of faces before it entered another, so it misses.
    if (enter > leave) return {};
    return enter;
}

}  // namespace

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const Solid solid = WorldSolid();
    if (solid.halfSize == c_Zero) return {};

    // Undoes the rotation only, as the solid already has its world size; distances stay those of
    // the world.
    const Quat toLocal = glm::conjugate(Object().Rotation());
    const Ray local{toLocal * (ray.origin - Object().ToWorld(m_Center)), toLocal * ray.direction};
    const auto distance = solid.isSphere ? EnterSphere(local, solid.halfSize.x) : EnterBox(local, solid.halfSize);
    // An empty optional compares less than 0, so a miss ends up as none, just like an entry behind
    // the ray's start.
    return distance >= 0 ? distance : std::nullopt;
}

void Collider::OnAttached() { Object().GetOrAdd<PhysicsBody>(); }

void Collider::OnEnabled() {
    // A new serial each time changes the pair keys in ContactReporter, so contacts from before no
    // longer match.
    m_Serial = ++*s_LastSerial;
    Runtime::System<Roster<Collider>>().Join(*this);
    ShapeChanged();
}

void Collider::OnDisabled() {
    Runtime::System<Roster<Collider>>().Leave(*this);
    ShapeChanged();
}

void Collider::ShapeChanged() const {
    if (!m_IsTouchTarget) Object().Require<PhysicsBody>().RequestRebuild();
}
