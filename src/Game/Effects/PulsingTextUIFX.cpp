/*
 * Shows a number at the screen position of a world point and picks one of two looks by its size.
 * Small numbers just scale to the default size; from ten up, a sound and particles start and the
 * label scales to the low end of the pulse, where PulseSequence takes over.
 */
#include "Game/Effects/PulsingTextUIFX.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Game/Core/AudioManager.h"

namespace {
constexpr int c_PulseFrom = 10;
constexpr float c_ScaleDuration = 0.3f;
}  // namespace

void PulsingTextUIFX::EnabletText(int value, Vec3 position) {
    SceneObject& label = m_Text->Object();
    label.SetActive(true);
    m_Text->SetText(value < 0 ? "?" : std::to_string(value));
    Object().SetPosition(Camera::Main()->WorldToScreen(position));
    m_Particles->Object().SetPosition(position);
    StopAnimating();

    // A negative value also ends up here, so the question mark does not pulse.
    if (value < c_PulseFrom) {
        m_Particles->Stop();
        m_Text->m_Color = m_DefaultColor;
        Tweens::Scale(this, label, m_DefaultScale, c_ScaleDuration);
        return;
    }
    Velmora::Core::AudioManager::PlayOneShot("Flame");
    m_Particles->Play();
    m_Text->m_Color = m_PulseColor;
    Tweens::Scale(this, label, m_PulseScaleMin, c_ScaleDuration).OnComplete([this] { Pulse(); });
}

void PulsingTextUIFX::DisableText() {
    StopAnimating();
    Tweens::Scale(this, m_Text->Object(), 0, c_ScaleDuration).OnComplete([this] {
        m_Text->Object().SetActive(false);
    });
    m_Particles->Stop();
}

void PulsingTextUIFX::Pulse() { StartSequence(PulseSequence()); }

// Tweens and the pulse both write the label's scale, so both must stop before another animation
// begins.
void PulsingTextUIFX::StopAnimating() {
    Tweens::Kill(m_Text->Object());
    StopAllSequences();
}

Sequence PulsingTextUIFX::PulseSequence() {
    for (float t = 0; m_Text->IsRunning();) {
        // At a speed of 2, one unit of the curve lasts half a second.
        t += Time::Delta() * m_PulseSpeed;
        m_Text->Object().SetLocalScale(Lerp(m_PulseScaleMin, m_PulseScaleMax, m_PulseCurve.Evaluate(t)));
        co_await NextFrame();
    }
}
