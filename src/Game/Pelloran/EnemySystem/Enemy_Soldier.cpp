/*
 * Plays one of the hit clips before the point is taken, and on defeat bursts in the soldier's own
 * colour and destroys his object.
 */
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"

#include "Game/Pelloran/Core/BattleFeedback.h"

namespace {
constexpr int c_HitClips = 2;
}  // namespace

void Enemy_Soldier::GetHit() {
    BattleFeedback::Sound(BattleFeedback::AnyClip("EnemyHit", c_HitClips));
    Enemy::GetHit();
}

void Enemy_Soldier::DefeatAnimation() {
    BattleFeedback::Burst(m_Pool().GetPooledObject(m_DestroyedParticle), Object().Position(), m_Color);
    Object().Destroy();
}
