// The box of the field in which a level's soldiers land.
#pragma once

#include "Game/Core/SingletonComponent.h"

class SoldierLandingZone : public SingletonComponent<SoldierLandingZone> {
public:
    // A point on the bottom of the box, roughly straight ahead of the origin.
    Vec3 GetLandingPosition(Vec3 jumpOrigin) const;

    Vec3 m_LandingSize = c_One;
    // In the world.
    Vec3 m_LandingCenter = c_Zero;
    float m_RandomRange = 3;
};
