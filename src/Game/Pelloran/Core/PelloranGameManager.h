// The game manager of the link battle. A move goes: touch, link, release, run, siege and refill, and last the
// archer's strike, which gives the next move or loses the level. The level is won whenever its last enemy falls.
#pragma once

#include "Game/Pelloran/Core/ChainManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "Game/Session/GameModeManager.h"

class PelloranGameManager : public Velmora::Core::GameModeManager {
public:
    // Whether a touch on the commander would start a link now.
    bool CanMove() const;

protected:
    void RegisterInstance() override;
    void StartLevel() override;
    void OnRevive(int reviveCost, ReviveType reviveType) override;
    void OnLevelLeft() override;

private:
    // Those of the latest level; empty before the first.
    static Ref<GridManager> m_GridManager() { return GridManager::Instance(); }
    static Ref<ChainManager> m_ChainManager() { return ChainManager::Instance(); }
    static Ref<LinkManager> m_LinkManager() { return LinkManager::Instance(); }

    void OnInputStart(GridCell& cell, Vec3 position);
    void OnInput(GridCell* cell, Vec3 position);
    void OnInputEnd();
    static void CancelLink();

    void OnCharacterMoveCompleted(Character& character);
    void OnMoveComplete(const GridCells& cells, int gateCount);
    bool SurvivesMove() const;
    void OnArrowHit(bool isAlive);
    void OnEnemyDestroyed(Enemy& destroyedEnemy);

    Ref<EnemyManager> m_EnemyManager;
    Ref<SoldiersAttackManager> m_SoldiersAttackManager;
};
