/*
 * Fills in the texts, then runs a sequence that scales the parts along a curve. At its end the
 * object deactivates itself, which is what lets TakeIdleCopy hand it out again.
 */
#include "Game/Effects/ComboEffectsUI/ComboUIFX.h"

#include "Engine/Motion/Ramps.h"
#include "Engine/Render/Camera.h"

namespace {
// Lifts the reward line to make room for the cheer word.
constexpr Vec2 c_RewardPivotWithCheer{0.5f, 0.3f};
constexpr Vec2 c_RewardPivot{0.5f, 0.5f};
}  // namespace

void ComboUIFX::Initialize(Vec3 position, int combo, int reward, std::string_view cheer) {
    Object().SetPosition(Camera::Main()->WorldToScreen(position));
    const bool showCheer = !cheer.empty();
    m_ComboText->SetText(std::to_string(combo));
    m_RewardText->SetText(fmt::format("+{}", reward));
    m_CheerText->SetText(cheer);
    m_RewardTransform->SetPivot(showCheer ? c_RewardPivotWithCheer : c_RewardPivot);
    // Hides each part until its own step scales it; a part whose step is skipped stays hidden.
    ResetScales();
    StartSequence(PopUpSequence(combo > 0, showCheer, 1 / m_Duration));
}

void ComboUIFX::ResetScales() {
    for (const auto& part : {m_ComboTransform, m_ComboAmountTransform, m_RewardTransform, m_CheerTransform}) {
        part->Object().SetLocalScale(0);
    }
}

Sequence ComboUIFX::PopUpSequence(bool showCombo, bool showCheer, float speed) {
    if (showCombo) {
        m_ComboParticles->Play();
        // Not awaited, so the count starts m_Lag after the heading instead of after its end.
        StartSequence(ScaleSequence(m_ComboTransform, speed));
        co_await Seconds(m_Lag);
        co_await ScaleSequence(m_ComboAmountTransform, speed);
    }

    // The handle is awaited only without a cheer. A cheer starts m_Lag later at the same speed, so
    // waiting for it covers the reward too.
    const SequenceHandle reward = StartSequence(ScaleSequence(m_RewardTransform, speed));
    if (showCheer) {
        co_await Seconds(m_Lag);
        m_CheerParticles->Play();
        co_await ScaleSequence(m_CheerTransform, speed);
    } else {
        co_await reward;
    }

    co_await NextFrame();
    m_ComboParticles->Stop();
    m_CheerParticles->Stop();
    Object().SetActive(false);
}

Sequence ComboUIFX::ScaleSequence(Ref<UIRect> part, float speed) {
    co_await RampSequence(speed, [&](float t) { part->Object().SetLocalScale(m_ScaleCurve.Evaluate(t)); });
    // Hides the part whatever value the curve ends on.
    part->Object().SetLocalScale(0);
}
