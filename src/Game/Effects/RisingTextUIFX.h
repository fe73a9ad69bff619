// One short label that shows over a point of the world, rises, fades and hides itself.
#pragma once

#include <string_view>

#include "Engine/Motion/Curve.h"
#include "Engine/Text/Text.h"

class RisingTextUIFX : public Component {
public:
    void Initialize(std::string_view text, Vec3 position, float delay);

    Ref<Text> m_Text;
    float m_Scale = 0.5f;
    // As a share of the screen's height.
    float m_RiseUpPosition = 0.15f;
    float m_Duration = 1;
    Curve m_FadeCurve;

private:
    Sequence RiseSequence(Vec3 target, float delay);
};
