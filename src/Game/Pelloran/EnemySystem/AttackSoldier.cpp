#include "Game/Pelloran/EnemySystem/AttackSoldier.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Physics/Physics.h"
#include "Game/Pelloran/Core/BattleFeedback.h"

namespace {
constexpr int c_JumpClips = 3;
// The top of the arc lies this far before the landing point.
constexpr float c_DescentLength = 1.5f;
constexpr float c_AnimationFade = 0.25f;
constexpr float c_RunFade = 0.05f;
}  // namespace

void AttackSoldier::JumpToEnemy(Vec3 target, float delay, Callback onComplete) {
    // The soldier keeps the delay itself, so that the sound does not outlive a level that is left.
    CallAfter(delay, [clip = BattleFeedback::AnyClip("SoldierJump", c_JumpClips)] { BattleFeedback::Sound(clip); });
    m_Collider->SetEnabled(false);
    m_Rigidbody->SetKinematic(true);
    Object().SetParent(nullptr);
    m_Animator->CrossFade("Jump", c_AnimationFade);
    Face(target);

    const Vec3 start = Object().Position();
    Vec3 peak = target - Normalized(target - start) * c_DescentLength;
    peak.y = m_JumpHeight;
    m_Jump =
        Tweens::Path(this, Object(), {start, peak, target}, m_JumpDuration).SetDelay(delay).SetEase(m_JumpCurve);
    m_Jump.OnComplete([this, onComplete = std::move(onComplete)] {
        m_Collider->SetEnabled(true);
        m_Rigidbody->SetKinematic(false);
        if (onComplete) onComplete();
    });
}

void AttackSoldier::ChargeToEnemy(Ref<SceneObject> enemyTarget) {
    m_Animator->CrossFade("Run", c_RunFade);
    m_ChargeToEnemy = true;
    m_EnemyTarget = enemyTarget;
}

void AttackSoldier::OnPhysicsStep() {
    if (!m_ChargeToEnemy || !m_EnemyTarget) return;
    const Vec3 target = m_EnemyTarget->Position();
    m_Rigidbody->SetVelocity(Normalized(target - Object().Position()) * m_MoveSpeed);
    Face(target);
}

// A soldier that has been used up is no longer running, so it hears of no second contact in the same step.
void AttackSoldier::OnContact(const Contact& contact) {
    if (auto* enemy = contact.other->Object().Get<Enemy>()) OnSoldierHitEnemy.Raise(*this, *enemy);
}

void AttackSoldier::LevelWin() {
    Halt();
    // Towards the player.
    Object().SetRotation(c_NoRotation);
    m_Animator->CrossFade("Cheer", c_AnimationFade);
}

void AttackSoldier::DestroySoldier() {
    m_Animator->Play("Idle");
    BattleFeedback::Burst(m_Pool().GetPooledObject(m_BlastParticle), Object().Position(), m_Color);
    Halt();
    Object().SetActive(false);
}

void AttackSoldier::Halt() {
    m_Rigidbody->SetVelocity(c_Zero);
    m_ChargeToEnemy = false;
}

// Soldiers are modelled facing backwards.
void AttackSoldier::Face(Vec3 point) {
    const Vec3 away = Object().Position() - point;
    Object().SetRotation(LookRotation({away.x, 0, away.z}));
}
