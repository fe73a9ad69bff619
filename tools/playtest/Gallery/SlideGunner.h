// Aims a cannon by a slide on the screen, with an aiming line, and fires a pooled ball when the finger lifts.
#pragma once

#include "Game/Core/Behaviours/DrawProjectile.h"

class SlideGunner : public Component {
public:
    void OnCreated() override;
    void OnDisabled() override { EndAim(); }

    Ref<DrawProjectile> m_Aim;
    // Carries a RigidBody, and has an entry in the pool.
    Template m_Ball;

private:
    void Aim(Vec2 displacement);
    void Fire();
    void EndAim();
    Vec3 Muzzle() const;
    Vec3 Velocity() const;

    bool m_IsAiming = false;
};
