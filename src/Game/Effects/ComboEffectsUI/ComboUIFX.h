// One combo pop-up: a heading, the count, the reward and a cheer word swell and vanish one after another.
#pragma once

#include <string_view>

#include "Engine/Motion/Curve.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Text/Text.h"

class ComboUIFX : public Component {
public:
    // A combo of 0 shows no heading and no count; an empty cheer shows no word.
    void Initialize(Vec3 position, int combo, int reward, std::string_view cheer);
    void ResetScales();

    Ref<Text> m_ComboText;
    Ref<Text> m_RewardText;
    Ref<Text> m_CheerText;
    Ref<ParticleSystem> m_ComboParticles;
    Ref<ParticleSystem> m_CheerParticles;
    Ref<UIRect> m_ComboTransform;
    Ref<UIRect> m_ComboAmountTransform;
    Ref<UIRect> m_RewardTransform;
    Ref<UIRect> m_CheerTransform;
    // Of one part.
    float m_Duration = 1;
    Curve m_ScaleCurve;
    float m_Lag = 0.15f;

private:
    Sequence PopUpSequence(bool showCombo, bool showCheer, float speed);
    Sequence ScaleSequence(Ref<UIRect> part, float speed);
};
