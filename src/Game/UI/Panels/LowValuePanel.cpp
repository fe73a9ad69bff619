/*
 * Starts the pulse and colour once, then pops the number at each low value until EndWarning resets
 * the state.
 */
#include "Game/UI/Panels/LowValuePanel.h"

#include "Engine/Motion/Ramps.h"

namespace Velmora::UI {

void LowValuePanel::WarnIfLow(int value, Text& number, SceneObject& popTarget) {
    constexpr int c_HighestLowValue = 5;
    // A value of 5 already warns. A higher one leaves a running warning as it is; EndWarning is
    // what stops it.
    if (value > c_HighestLowValue) return;

    if (!m_PulseInitiated) {
        m_PulseInitiated = true;
        m_UIPulseAnimation->InitiatePulse();
        number.m_Color = m_PulseColor;
    }
    StartSequence(PopSequence(popTarget));
}

void LowValuePanel::EndWarning(Text& number, Color normalColor) {
    m_PulseInitiated = false;
    m_UIPulseAnimation->KillPulse();
    number.m_Color = normalColor;
}

Sequence LowValuePanel::PopSequence(Ref<SceneObject> target) {
    co_await RampSequence(1 / m_PopDuration, [&](float t) { target->SetLocalScale(m_PopCurve.Evaluate(t)); });
    // Restores the normal size whatever value the curve ends on.
    target->SetLocalScale(1);
}

}  // namespace Velmora::UI
