// A shape that rays hit and bodies touch. It belongs to the RigidBody on its object; without one it stands
// wherever its object is put. Sizes are in the object's own units.
#pragma once

#include "Engine/Scene/Component.h"

class Collider : public Component {
public:
    Vec3 m_Center{0};
    // Seen by rays only: bodies pass through it, and moving it costs nothing.
    bool m_IsTouchTarget = false;
    float m_Friction = 0.6f;
    float m_Bounciness = 0;
};
