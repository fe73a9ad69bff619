// The castle: shows its health on a banner, carries the archer, and bursts into pieces when it falls.
#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Engine/Text/WorldLabel.h"
#include "Game/Pelloran/EnemySystem/CastleFracture.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"
#include "Game/Pelloran/EnemySystem/EnemyArcher.h"

class Enemy_Castle : public Enemy {
public:
    void GetHit() override;
    void DefeatAnimation() override;
    void UpdateText();

    void OnFirstFrame() override { UpdateText(); }

    Ref<SceneObject> m_DefaultModel;
    Ref<SceneObject> m_FracturedModel;
    std::vector<Ref<CastleFracture>> m_CastleFractures;
    float m_ExplosionForce = 10;
    // How long the pieces lie before they shrink away.
    float m_DebrisDuration = 5;
    Template m_DestroyedParticle;
    Ref<WorldLabel> m_HealthText;
    // May be empty.
    Ref<EnemyArcher> m_Archer;
};
