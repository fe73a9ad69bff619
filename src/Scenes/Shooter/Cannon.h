// The cannon in the foreground. Balls really start at the camera, so that they land on the very point that was
// tapped; the cannon turns, kicks, and gives each ball a look that flies from its mouth into the true path.
#pragma once

#include "Engine/Render/ParticleSystem.h"
#include "Game/ShooterGame/ShooterGameShooter.h"

class Cannon : public Component {
public:
    void OnCreated() override;

    Ref<ShooterGameShooter> m_Shooter;
    // The child that recoils, and the smoke at its mouth.
    Ref<SceneObject> m_Gun;
    Ref<ParticleSystem> m_Smoke;

private:
    void OnShot(SceneObject& ball);
    void Kick(Vec3 aim);
};
