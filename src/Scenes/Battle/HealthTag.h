// Keeps a label showing the health of a foot soldier.
#pragma once

#include "Engine/Text/WorldLabel.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"

class HealthTag : public Component {
public:
    void OnCreated() override {
        Enemy::OnGetHit.Subscribe(this, [this](Enemy& enemy) {
            if (&enemy.Object() == &Object()) m_Label->SetText(std::to_string(enemy.GetHealth()));
        });
    }

    Ref<WorldLabel> m_Label;
};
