#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Simulation/PhysicsWorld.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"

// Rays ask the colliders themselves: the simulation holds no touch targets, and lags behind what is on the screen.
std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == c_Zero) return {};

    std::optional<RayHit> nearest;
    Runtime::System<Roster<Collider>>().ForEach([&](Collider& collider) {
        if (!(layers & MaskOf(collider.Object().Layer()))) return;
        const auto distance = collider.DistanceAlong(unit);
        if (!distance || *distance > reach || (nearest && nearest->distance <= *distance)) return;
        nearest = {collider, unit.At(*distance), *distance};
    });
    return nearest;
}

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
    Runtime::System<PhysicsWorld>().SetLayersCollide(layer, otherLayer, collide);
}
