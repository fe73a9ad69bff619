// A box-shaped collider.
#pragma once

#include "Engine/Physics/Collider.h"

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = c_One) : m_Size(size) {}

    Vec3 Size() const { return m_Size; }
    Solid WorldSolid() const override;

private:
    // Full edge lengths before the object's scale, of which WorldSolid returns the scaled halves.
    Vec3 m_Size;
};
