/*
 * Keeps the list of targets still standing and turns input and hits into shots, coins and the win.
 * Targets enter the list through OnInitialized and leave it through TargetHit; the hit that
 * empties it ends the level.
 */
#include "Game/ShooterGame/ShooterGameManager.h"

#include "Game/Effects/FloatingMoney3D.h"
#include "Game/ShooterGame/ShooterGameInput.h"

namespace {

constexpr int c_FlyingCoins = 5;
// Towards the player, so that the coins start in front of the target.
constexpr Vec3 c_CoinOffset{0, 0, -0.5f};
constexpr float c_CoinCameraDistance = 5;

}  // namespace

void ShooterGameManager::RegisterInstance() {
    GameModeManager::RegisterInstance();
    ShooterGameInput::OnInput.Subscribe(this, &ShooterGameManager::OnInput);
    ShooterGameInput::OnInputNull.Subscribe(this, &ShooterGameManager::OnInputNull);
    ShooterGameTarget::OnInitialized.Subscribe(this, &ShooterGameManager::RegisterTarget);
    ShooterGameTarget::OnHit.Subscribe(this, &ShooterGameManager::TargetHit);
}

// Targets left standing would otherwise stay in the list and keep the next level from being won.
void ShooterGameManager::OnLevelLeft() {
    m_Targets.clear();
    m_Shooter->RemoveBalls();
}

// Input on a target must also pass the tutorial's check, whereas input on none needs just a
// started game.
void ShooterGameManager::OnInput(ShooterGameTarget& target) {
    if (m_GameState == GameState::Started && CheckTutorialInput(&target.Object())) m_Shooter->ShootBall();
}

void ShooterGameManager::OnInputNull() {
    if (m_GameState == GameState::Started) m_Shooter->ShootBall();
}

void ShooterGameManager::RegisterTarget(SceneObject& target) { m_Targets.emplace_back(target); }

// The coins are credited even if there is nothing to show them flying. The target leaves the list
// before the test for a win: with three targets, the third hit finds it empty, after 30 coins.
void ShooterGameManager::TargetHit(SceneObject& target, Vec3 hit) {
    if (const auto flights = m_FloatingMoney3D()) {
        flights->Create3DFloatingMoneyCall(c_FlyingCoins, hit + c_CoinOffset, true, 0, false, nullptr,
                                           c_CoinCameraDistance);
    }
    AddCoin(c_CoinsPerTarget);
    std::erase(m_Targets, &target);
    Tutorial();
    if (m_Targets.empty()) LevelWin();
}
