/*
 * Takes one point per hit and, once none is left, plays the defeat before raising OnDefeated.
 */
#include "Game/Pelloran/EnemySystem/Enemy.h"

void Enemy::GetHit() {
    --m_Health;
    OnGetHit.Raise(*this);
    if (m_Health > 0) return;
    DefeatAnimation();
    OnDefeated.Raise(*this);
}
