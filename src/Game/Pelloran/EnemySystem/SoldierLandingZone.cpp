/*
 * Picks a random landing point near the jumper's x and around the box's middle in z.
 */
#include "Game/Pelloran/EnemySystem/SoldierLandingZone.h"

#include "Engine/Scene/Random.h"

Vec3 SoldierLandingZone::GetLandingPosition(Vec3 jumpOrigin) const {
    const Vec3 half = m_LandingSize * 0.5f;
    // Clamped after the draw: from x 5 with range 3, a box reaching to 2 always gives 2.
    const float x = std::clamp(Random::Range(jumpOrigin.x - m_RandomRange, jumpOrigin.x + m_RandomRange),
                               m_LandingCenter.x - half.x, m_LandingCenter.x + half.x);
    const float reach = std::min(half.z, m_RandomRange);
    const float z = Random::Range(m_LandingCenter.z - reach, m_LandingCenter.z + reach);
    return {x, m_LandingCenter.y - half.y, z};
}
