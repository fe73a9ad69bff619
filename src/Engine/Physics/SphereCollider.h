// A ball-shaped collider.
#pragma once

#include "Engine/Physics/Collider.h"

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f);

    float Radius() const;
    void SetRadius(float radius);
};
