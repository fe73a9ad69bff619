/*
 * Collects the level's enemies once, drops each as its defeat is raised, and answers from that
 * list who is left and whom to charge. An empty list counts as defeated.
 */
#include "Game/Pelloran/EnemySystem/EnemyManager.h"

#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"

namespace {
constexpr float c_FarthestTarget = 100000;
}  // namespace

void EnemyManager::Initialize() {
    m_MainCastle = Object().GetInChildren<Enemy_Castle>();
    if (m_MainCastle) {
        // A marker of its own, so soldiers still have a place to run to when the castle has left
        // the list.
        m_InitialCastleTransform = Object().AddChild("MainCastleTransform");
        m_InitialCastleTransform->SetPosition(m_MainCastle->Object().Position());
    }
    m_AllEnemies = Object().GetAllInChildren<Enemy>();
}

void EnemyManager::OnEnemyDestroyed(Enemy& enemy) {
    std::erase(m_AllEnemies, &enemy);
    OnEnemyDefeated.Raise(enemy);
}

bool EnemyManager::IsEnemiesDefeated() const {
    return std::ranges::none_of(m_AllEnemies, [](const auto& enemy) { return enemy && enemy->GetHealth() > 0; });
}

int EnemyManager::GetEnemyCount() const {
    int health = 0;
    // Sums points, not heads: a castle with 5 and three soldiers with 1 each give 8.
    for (const auto& enemy : m_AllEnemies) health += enemy ? enemy->GetHealth() : 0;
    return health;
}

Ref<SceneObject> EnemyManager::GetEnemyTarget(Vec3 checkPosition) const {
    if (m_AllEnemies.empty()) return m_InitialCastleTransform;

    // Stands in if no enemy is nearer than c_FarthestTarget.
    Ref<Enemy> best = m_AllEnemies.front();
    float bestDistance = c_FarthestTarget;
    for (const auto& enemy : m_AllEnemies) {
        // The castle is passed over while anyone else is listed, however near it is.
        if (m_AllEnemies.size() > 1 && enemy == m_MainCastle) continue;
        const float distance = glm::distance(checkPosition, enemy->Object().Position());
        if (distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best->Object();
}
