// Lets physics move its object. Placing the object by hand moves the body with it.
#pragma once

#include "Engine/Scene/Component.h"

class RigidBody : public Component {
public:
    // A kinematic body goes only where its object is put.
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Both act during the next physics step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);

    float m_Mass = 1;
    bool m_UsesGravity = true;
    // Contacts do not turn it; its object's rotation is left to the game.
    bool m_FreezesRotation = false;
    // Swept along its way, so that a fast body passes through nothing.
    bool m_IsContinuous = false;
    float m_Drag = 0;
    float m_AngularDrag = 0.05f;
};
