// The base of a counter that warns when it runs low: from then on it pulses and its number wears the warning
// colour, and the number pops at every change to a low value.
#pragma once

#include "Engine/Motion/Curve.h"
#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIPanel.h"
#include "Game/UI/UIPulseAnimation.h"

namespace Velmora::UI {

class LowValuePanel : public UIPanel {
public:
    Ref<UIPulseAnimation> m_UIPulseAnimation;
    Color m_PulseColor = c_Red;
    // The scale over the course of one pop.
    Curve m_PopCurve = Curve::Constant(1);
    float m_PopDuration = 0.5f;

protected:
    void WarnIfLow(int value, Text& number, SceneObject& popTarget);
    void EndWarning(Text& number, Color normalColor);

private:
    Sequence PopSequence(Ref<SceneObject> target);

    bool m_PulseInitiated = false;
};

}  // namespace Velmora::UI
