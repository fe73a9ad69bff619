// Runs a level's siege: launches the soldiers, gives them their targets and settles their hits.
#pragma once

#include <vector>

#include "Game/Core/SingletonComponent.h"
#include "Game/Pelloran/EnemySystem/AttackSoldier.h"
#include "Game/Pelloran/EnemySystem/EnemyManager.h"
#include "Game/Pelloran/EnemySystem/SoldierLandingZone.h"

class SoldiersAttackManager : public SingletonComponent<SoldiersAttackManager> {
public:
    void Initialize() { m_EnemyManager = EnemyManager::Instance(); }

    // One after another, m_MultipliedJumpDelay apart.
    void AddNewAttackingSoldiers(const std::vector<Ref<AttackSoldier>>& attackSoldiers);
    void AddNewAttackingSoldier(AttackSoldier& soldier, float delay);

    void EnemyDestroyed(Enemy& destroyedEnemy);
    void UpdateSoldierTarget(AttackSoldier& character);
    // The soldiers cheer, and so will those that are yet to land.
    void LevelWin();
    // In the air and on the field. They do not go back to the pool.
    void DestroyAllSoldiers();

    // In the air and on the field.
    size_t SoldierCount() const { return m_JumpingSoldiers.size() + m_AttackingSoldiers.size(); }
    // Those that have landed and not yet hit.
    const std::vector<Ref<AttackSoldier>>& AttackingSoldiers() const { return m_AttackingSoldiers; }

    void OnEnabled() override;
    void OnDisabled() override;

    float m_MultipliedJumpDelay = 0.05f;

private:
    static SoldierLandingZone& m_SoldierLandingZone() { return *SoldierLandingZone::Instance(); }

    void OnSoldierLanded(AttackSoldier& soldier);
    void SoldierHitEnemy(AttackSoldier& soldier, Enemy& enemy);

    Ref<EnemyManager> m_EnemyManager;
    std::vector<Ref<AttackSoldier>> m_JumpingSoldiers;
    std::vector<Ref<AttackSoldier>> m_AttackingSoldiers;
    bool m_LevelWon = false;
};
