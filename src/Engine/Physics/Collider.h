// A shape that rays hit and bodies touch. It belongs to the RigidBody on its object; without one it stands
// wherever its object is put. Sizes are in the object's own units.
#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

// A sphere or a box, at its size in the world.
struct Solid {
    // For a sphere, the radius three times.
    Vec3 halfSize{0};
    bool isSphere = false;

    float InnerRadius() const { return std::min({halfSize.x, halfSize.y, halfSize.z}); }
    // False for what has been scaled to nothing.
    bool HasBulk() const { return InnerRadius() > 1e-4f; }
};

class Collider : public Component {
public:
    virtual Solid WorldSolid() const = 0;
    // How far along the ray, whose direction is a unit vector, it enters; none for a ray that starts inside.
    std::optional<float> DistanceAlong(const Ray& ray) const;
    // Counts up through the run with every switching on of a collider, and so orders them without their addresses.
    uint32_t Serial() const { return m_Serial; }

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Bodies take these up at the first physics step after the collider is switched on.
    Vec3 m_Center{0};
    // Seen by rays only: bodies pass through it, and moving it costs nothing.
    bool m_IsTouchTarget = false;
    float m_Friction = 0.6f;
    // Of two that meet, the bouncier counts.
    float m_Bounciness = 0;

protected:
    void ShapeChanged() const;

private:
    uint32_t m_Serial = 0;
};
