// One pooled soldier of the siege: jumps from the end of the link into the field, charges an enemy, and is used up
// by touching one.
#pragma once

#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Animator.h"
#include "Engine/Scene/Color.h"
#include "Engine/Scene/Template.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"

class AttackSoldier : public Component {
public:
    static inline Event<AttackSoldier&, Enemy&> OnSoldierHitEnemy;

    void Initialize() {}
    // `onComplete` is dropped if the soldier is deactivated before it lands.
    void JumpToEnemy(Vec3 target, float delay, Callback onComplete);
    // Without a target it runs on the spot.
    void ChargeToEnemy(Ref<SceneObject> enemyTarget);
    void LevelWin();
    // Leaves a blast and goes back to the pool.
    void DestroySoldier();
    // Between its landing and its hit, or the win; the target may have gone meanwhile.
    bool IsCharging() const { return m_ChargeToEnemy; }
    const Ref<SceneObject>& ChargeTarget() const { return m_EnemyTarget; }

    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    void OnDisabled() override { m_Jump.Kill(); }

    Ref<RigidBody> m_Rigidbody;
    Ref<Collider> m_Collider;
    float m_MoveSpeed = 10;
    Template m_BlastParticle;
    float m_JumpDuration = 1;
    // The world height of the top of the arc.
    float m_JumpHeight = 2;
    Curve m_JumpCurve;
    Color m_Color;
    Ref<Animator> m_Animator;

private:
    static PoolScript& m_Pool() { return *PoolScript::Instance(); }

    void Face(Vec3 point);
    void Halt();

    bool m_ChargeToEnemy = false;
    Ref<SceneObject> m_EnemyTarget;
    Tween m_Jump;
};
