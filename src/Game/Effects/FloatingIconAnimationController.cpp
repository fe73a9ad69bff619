/*
 * A single endless tween makes the spin, and m_Initiated keeps repeated calls from starting a
 * second one.
 */
#include "Game/Effects/FloatingIconAnimationController.h"

#include "Engine/Motion/Tweens.h"

void FloatingIconAnimationController::OnEnabled() {
    if (m_AutoStart) InitiateRotation();
}

void FloatingIconAnimationController::InitiateRotation() {
    if (std::exchange(m_Initiated, true)) return;
    m_PulseSequence =
        Tweens::Chain(this)
            .Append(Tweens::RotateBy(this, Object(), {0, 360, 0}, m_RotateTime).SetEase(Ease::InOutSine))
            .SetLoops(c_Endless, LoopType::Incremental);
}

void FloatingIconAnimationController::KillPulse() {
    // Cleared before the early return, so that the spin can start again even if its tween is
    // already gone.
    m_Initiated = false;
    if (!m_PulseSequence.IsActive()) return;
    m_PulseSequence.Kill();
    Object().SetRotation(c_NoRotation);
}
