// The list of a level's enemies that still stand, which are the children of its object.
#pragma once

#include <vector>

#include "Game/Core/SingletonComponent.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"

class EnemyManager : public SingletonComponent<EnemyManager> {
public:
    // Raised once the enemy has left the list.
    static inline Event<Enemy&> OnEnemyDefeated;

    void Initialize();

    bool IsEnemiesDefeated() const;
    // The health that they have left between them.
    int GetEnemyCount() const;
    // The nearest, the castle last of all; with none left, the place where the castle stood, if there was one.
    Ref<SceneObject> GetEnemyTarget(Vec3 checkPosition) const;
    const std::vector<Ref<Enemy>>& Enemies() const { return m_AllEnemies; }

    void OnEnabled() override { Enemy::OnDefeated.Subscribe(this, &EnemyManager::OnEnemyDestroyed); }
    void OnDisabled() override { Enemy::OnDefeated.Unsubscribe(this); }

private:
    void OnEnemyDestroyed(Enemy& enemy);

    std::vector<Ref<Enemy>> m_AllEnemies;
    Ref<SceneObject> m_InitialCastleTransform;
    Ref<Enemy> m_MainCastle;
};
