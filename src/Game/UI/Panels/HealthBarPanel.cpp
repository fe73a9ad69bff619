#include "Game/UI/Panels/HealthBarPanel.h"

#include "Engine/Motion/Tweens.h"

namespace Velmora::UI {

void HealthBarPanel::Initialize(int value) {
    m_MaxValue = m_CurrentValue = value;
    Tweens::Kill(*m_FillImage);
    m_FillImage->m_FillAmount = 1;
    // A new level or a revive has a figure of its own, not one to be counted up to from the last.
    m_Text->ResetProgressionValue(m_CurrentValue);
    EndWarning(*m_Text->Text, m_DefaultColor);
}

void HealthBarPanel::LooseHealth() { SetValue(m_CurrentValue - 1); }

void HealthBarPanel::SetValue(int value, float delay) {
    constexpr float c_FillDuration = 0.5f;
    m_CurrentValue = value;
    WarnIfLow(value, *m_Text->Text, m_Text->Object());

    const float share = static_cast<float>(value) / static_cast<float>(std::max(m_MaxValue, 1));
    Tweens::Field(this, *m_FillImage, m_FillImage->m_FillAmount, share, c_FillDuration)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete([this] {
            if (m_CurrentValue <= 0) OnOutOfHealth.Raise();
        });
    m_Text->SetProgressionValue(m_CurrentValue, m_MaxValue, delay);
}

}  // namespace Velmora::UI
