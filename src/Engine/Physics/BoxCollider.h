// A box-shaped collider.
#pragma once

#include "Engine/Physics/Collider.h"

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = c_One);

    Vec3 Size() const;
};
