/*
 * Gathers what the game asks of a body in m_Motion. PhysicsBody passes it to Bullet in BeginStep,
 * if isPushed is set, and writes the resulting velocity back in EndStep.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Physics/Simulation/PhysicsBody.h"
#include "Engine/Scene/SceneObject.h"

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic) return;
    if (isKinematic) m_Motion = {};
    RequestRebuild();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    m_Motion.velocity = velocity;
    // Without this mark the next step would skip the new velocity and then overwrite it.
    m_Motion.isPushed = true;
}

void RigidBody::AddForce(Vec3 force) {
    if (m_IsKinematic) return;
    // Forces add up until the step takes the sum and clears it.
    m_Motion.force += force;
    m_Motion.isPushed = true;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (m_IsKinematic) return;
    m_Motion.torque += torque;
    m_Motion.isPushed = true;
}

void RigidBody::OnAttached() { Object().GetOrAdd<PhysicsBody>(); }

void RigidBody::OnEnabled() { RequestRebuild(); }

void RigidBody::OnDisabled() {
    m_Motion = {};
    RequestRebuild();
}

void RigidBody::RequestRebuild() const { Object().Require<PhysicsBody>().RequestRebuild(); }
