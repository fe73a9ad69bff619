#include "Game/UI/UIPulseAnimation.h"

#include "Engine/Motion/Tweens.h"

namespace Velmora::UI {

void UIPulseAnimation::OnCreated() { m_Rect = Object().Get<UIRect>(); }

void UIPulseAnimation::OnEnabled() {
    if (m_AutoStart) InitiatePulse();
}

void UIPulseAnimation::InitiatePulse() {
    if (m_Initiated) return;
    m_Initiated = true;
    if (!m_Rect) return;

    if (m_OverrideTargetScale) Object().SetLocalScale(m_InitialScale);
    const float peak = m_OverrideTargetScale ? m_TargetScale : c_DefaultPeak;
    m_PulseSequence = Tweens::Chain(this)
                          .Append(Tweens::Scale(this, Object(), peak, m_PulseTime).SetEase(Ease::InOutSine))
                          .SetLoops(c_Endless, LoopType::Yoyo);
}

void UIPulseAnimation::KillPulse() {
    m_Initiated = false;
    m_PulseSequence.Kill();
    if (m_Rect && Object().IsActive()) Object().SetLocalScale(1);
}

}  // namespace Velmora::UI
