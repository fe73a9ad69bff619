// Makes its element grow and shrink without end, to draw the eye to it. The pulse goes on while the element is
// hidden.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Engine/Motion/Tween.h"

namespace Velmora::UI {

class UIPulseAnimation : public Component {
public:
    void OnCreated() override;
    void OnEnabled() override;

    // Does nothing while a pulse is running.
    void InitiatePulse();
    void KillPulse();

    // The time to grow, and again to shrink.
    float m_PulseTime = 1;
    // Off: the two scales below are not used.
    bool m_OverrideTargetScale = false;
    float m_InitialScale = 1;
    float m_TargetScale = c_DefaultPeak;
    bool m_AutoStart = false;

private:
    static constexpr float c_DefaultPeak = 1.15f;

    Ref<UIRect> m_Rect;
    Tween m_PulseSequence;
    bool m_Initiated = false;
};

}  // namespace Velmora::UI
