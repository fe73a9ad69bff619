// Where the pointer took hold of an object, so that the object can follow it without jumping.
#pragma once

#include "Engine/Scene/SceneObject.h"

class PointerGrip {
public:
    void Take(const SceneObject& object);
    // Where the object belongs with the pointer where it is now.
    Vec3 HeldPosition() const { return PointerWorldPoint() + m_Offset; }

private:
    Vec3 PointerWorldPoint() const;

    Vec3 m_Offset{0};
    float m_ZCoord = 0;
};
