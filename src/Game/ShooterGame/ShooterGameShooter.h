// Fires balls from the camera towards the pointer. They are its children until they leave the play area.
#pragma once

#include "Engine/Scene/SceneObject.h"

class ShooterGameShooter : public Component {
public:
    // Whatever lies on this layer counts as a ball.
    static constexpr int c_BallLayer = 1;

    void ShootBall();
    void RemoveBalls();

    void OnFrame() override;

    // With the ball that has just set off. It is bare, so that the scene can give it a look.
    Event<SceneObject&> OnShot;

    // The play area reaches this far around the shooter's object, and no lower than `m_LowestHeight`.
    float m_PlayRadius = 100;
    float m_LowestHeight = -10;
};
