// Lets physics move its object. Placing the object by hand moves the body with it.
#pragma once

#include "Engine/Scene/Component.h"

class RigidBody : public Component {
public:
    // A kinematic body goes only where its object is put.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return m_Motion.velocity; }
    void SetVelocity(Vec3 velocity);
    // Both act during the next physics step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);

    void OnAttached() override;
    void OnEnabled() override;
    // Drops all motion, so that a pooled object comes back at rest.
    void OnDisabled() override;

    // These take effect at the first physics step after the body is switched on or ceases to be kinematic.
    float m_Mass = 1;
    bool m_UsesGravity = true;
    // Contacts do not turn it; its object's rotation is left to the game.
    bool m_FreezesRotation = false;
    // Swept along its way, so that a fast body passes through nothing.
    bool m_IsContinuous = false;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;

private:
    friend class PhysicsBody;

    struct Motion {
        Vec3 velocity{0};
        Vec3 spin{0};
        Vec3 force{0};
        Vec3 torque{0};
        // The game has changed one of these since the last step.
        bool isPushed = false;
    };

    void RequestRebuild() const;

    Motion m_Motion;
    bool m_IsKinematic = false;
};
