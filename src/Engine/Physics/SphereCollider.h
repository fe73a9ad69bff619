// A ball-shaped collider.
#pragma once

#include "Engine/Physics/Collider.h"

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : m_Radius(radius) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    // On an unevenly scaled object it is still a ball, sized by the longest axis.
    Solid WorldSolid() const override;

private:
    float m_Radius;
};
