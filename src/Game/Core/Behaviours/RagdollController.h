// Switches a character between being animated and being a heap of loose bodies.
#pragma once

#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Animator.h"

class RagdollController : public Component {
public:
    void EnableRagdoll(bool isEnabled);

    void OnFirstFrame() override;

    // The collider of the whole character; optional. On this object or below it, it counts as a limb.
    Ref<Collider> m_ParentCollider;

private:
    Ref<::Animator> Animator;
    std::vector<Ref<RigidBody>> m_RagRigids;
    std::vector<Ref<Collider>> m_Colliders;
};
