/*
 * Adds sound, banner and collapse to the base's hit. The base runs DefeatAnimation and raises its
 * events before the banner is redrawn.
 */
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Physics/Collider.h"
#include "Game/Pelloran/Core/BattleFeedback.h"

namespace {
constexpr float c_LabelShrinkDuration = 0.35f;
}  // namespace

void Enemy_Castle::GetHit() {
    BattleFeedback::Sound(BattleFeedback::AnyCastleHitClip());
    Enemy::GetHit();
    UpdateText();
}

void Enemy_Castle::UpdateText() {
    m_HealthText->SetText(std::to_string(std::max(m_Health, 0)));
    // The banner shrinks at exactly 0, while the text above is held at 0 for anything lower.
    if (m_Health != 0) return;
    Tweens::Scale(this, m_HealthText->Object(), 0, c_LabelShrinkDuration).SetEase(Ease::InOutSine);
}

void Enemy_Castle::DefeatAnimation() {
    if (m_Archer) m_Archer->DestroySelf();
    BattleFeedback::Sound("CastleExplosion");
    // The ruins must not stand between the soldiers and the enemies that are left.
    if (auto* walls = Object().Get<Collider>()) walls->SetEnabled(false);

    // The whole model makes way first, so the pieces are active when they get their push from the
    // castle's position.
    m_DefaultModel->SetActive(false);
    m_FracturedModel->SetActive(true);
    for (const auto& piece : m_CastleFractures) {
        piece->Initialize(Object().Position(), m_ExplosionForce, m_DebrisDuration);
    }
}
