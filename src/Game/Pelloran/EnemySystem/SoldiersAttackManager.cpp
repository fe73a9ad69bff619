/*
 * Moves each soldier from the jumping list to the attacking list as he lands, and out of it as he
 * hits. Targets come from the enemy manager on landing and again when an enemy falls. Initialize
 * must have run before the first landing, as the targets are asked of m_EnemyManager.
 */
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"

namespace {

void DestroyAll(const std::vector<Ref<AttackSoldier>>& soldiers) {
    for (const auto& soldier : soldiers) {
        if (!soldier) continue;
        soldier->Object().SetActive(false);
        soldier->Object().Destroy();
    }
}

}  // namespace

void SoldiersAttackManager::OnEnabled() {
    AttackSoldier::OnSoldierHitEnemy.Subscribe(this, &SoldiersAttackManager::SoldierHitEnemy);
}

// Soldiers are not children of the level, so they would not go with it by themselves.
void SoldiersAttackManager::OnDisabled() {
    AttackSoldier::OnSoldierHitEnemy.Unsubscribe(this);
    DestroyAllSoldiers();
}

void SoldiersAttackManager::AddNewAttackingSoldiers(const std::vector<Ref<AttackSoldier>>& attackSoldiers) {
    for (size_t i = 0; i < attackSoldiers.size(); ++i) {
        // With the default 0.05 the first jumps at once and the third after 0.1 seconds.
        AddNewAttackingSoldier(*attackSoldiers[i], m_MultipliedJumpDelay * static_cast<float>(i));
    }
}

void SoldiersAttackManager::AddNewAttackingSoldier(AttackSoldier& soldier, float delay) {
    m_JumpingSoldiers.emplace_back(soldier);
    const Vec3 landing = m_SoldierLandingZone().GetLandingPosition(soldier.Object().Position());
    // The callback holds the soldier by reference, so he has to exist until he lands.
    soldier.JumpToEnemy(landing, delay, [this, &soldier] { OnSoldierLanded(soldier); });
}

void SoldiersAttackManager::OnSoldierLanded(AttackSoldier& soldier) {
    std::erase(m_JumpingSoldiers, &soldier);
    m_AttackingSoldiers.emplace_back(soldier);
    if (m_LevelWon) {
        soldier.LevelWin();
    } else {
        UpdateSoldierTarget(soldier);
    }
}

void SoldiersAttackManager::SoldierHitEnemy(AttackSoldier& soldier, Enemy& enemy) {
    // Several may touch an enemy in the step in which it falls. Those that come too late charge on.
    if (enemy.GetHealth() <= 0) return;
    // Off the list before the hit, because a fall can lead to new targets or a cheer for all who
    // are still on it.
    std::erase(m_AttackingSoldiers, &soldier);
    enemy.GetHit();
    soldier.DestroySoldier();
}

// Has to come after the enemy has left the manager's list, or the fallen one could be chosen
// again.
void SoldiersAttackManager::EnemyDestroyed(Enemy& /*destroyedEnemy*/) {
    for (const auto& soldier : m_AttackingSoldiers) UpdateSoldierTarget(*soldier);
}

void SoldiersAttackManager::UpdateSoldierTarget(AttackSoldier& character) {
    character.ChargeToEnemy(m_EnemyManager->GetEnemyTarget(character.Object().Position()));
}

void SoldiersAttackManager::LevelWin() {
    // Kept for those in the air, who are not in the list below and read it in OnSoldierLanded.
    m_LevelWon = true;
    for (const auto& soldier : m_AttackingSoldiers) soldier->LevelWin();
}

void SoldiersAttackManager::DestroyAllSoldiers() {
    // The lists are emptied first, so whatever the teardown sets off finds no soldiers in them.
    DestroyAll(std::exchange(m_JumpingSoldiers, {}));
    DestroyAll(std::exchange(m_AttackingSoldiers, {}));
}
