// Rays and contacts.
#pragma once

#include <optional>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

struct Contact {
    Ref<Collider> other;
    // The first point of contact, in the world.
    Vec3 point{0};
};

namespace Physics {

// The nearest running collider on one of the layers, where its object stands now.
std::optional<RayHit> Raycast(const Ray& ray, float reach, LayerMask layers = c_AllLayers);

// All layers collide with each other until told otherwise.
void SetLayersCollide(int layer, int otherLayer, bool collide);

}  // namespace Physics
