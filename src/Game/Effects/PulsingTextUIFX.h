// The counter over the end of the link: how many soldiers it will bring. A large number catches fire and beats.
#pragma once

#include "Engine/Motion/Curve.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Text/Text.h"

class PulsingTextUIFX : public Component {
public:
    // A negative value is one that cannot be known.
    void EnabletText(int value, Vec3 position);
    void DisableText();
    void Pulse();

    // On an object of its own below this one.
    Ref<Text> m_Text;
    Color m_DefaultColor;
    Color m_PulseColor;
    float m_PulseSpeed = 1;
    float m_PulseScaleMin = 1;
    float m_PulseScaleMax = 1;
    float m_DefaultScale = 1;
    // Read at an ever-growing time, so it should wrap.
    Curve m_PulseCurve;
    Ref<ParticleSystem> m_Particles;

private:
    void StopAnimating();
    Sequence PulseSequence();
};
