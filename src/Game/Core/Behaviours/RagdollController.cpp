/*
 * Collects the limbs once, on the first frame, and starts out animated; EnableRagdoll needs that
 * collection and the animator.
 */
#include "Game/Core/Behaviours/RagdollController.h"

#include "Engine/Scene/SceneObject.h"

void RagdollController::OnFirstFrame() {
    Animator = Object().Get<::Animator>();
    m_RagRigids = Object().GetAllInChildren<RigidBody>();
    m_Colliders = Object().GetAllInChildren<Collider>();
    EnableRagdoll(false);
}

void RagdollController::EnableRagdoll(bool isEnabled) {
    Animator->SetEnabled(!isEnabled);
    // Set before the limbs, so that a parent collider also found among m_Colliders ends up with
    // the limbs' state.
    if (m_ParentCollider) m_ParentCollider->SetEnabled(!isEnabled);
    for (const auto& body : m_RagRigids) {
        if (body) body->SetKinematic(!isEnabled);
    }
    for (const auto& collider : m_Colliders) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}
