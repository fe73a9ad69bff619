// A foot soldier before the castle. Attack soldiers turn to the castle only when none of these is left.
#pragma once

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Template.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"

class Enemy_Soldier : public Enemy {
public:
    void GetHit() override;
    void DefeatAnimation() override;

    Template m_DestroyedParticle;
    Color m_Color;
};
