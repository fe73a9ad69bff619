// Spins its object about the vertical axis without end.
#pragma once

#include "Engine/Motion/Tween.h"
#include "Engine/Scene/Component.h"

class FloatingIconAnimationController : public Component {
public:
    void InitiateRotation();
    void KillPulse();
    // The spin cannot be paused; these are here for callers that treat it like any other pulse.
    void StopPulse() {}
    void ResumePulse() {}

    void OnEnabled() override;
    void OnDisabled() override { KillPulse(); }

    // For one full turn.
    float m_RotateTime = 1;
    bool m_AutoStart = false;

private:
    Tween m_PulseSequence;
    bool m_Initiated = false;
};
