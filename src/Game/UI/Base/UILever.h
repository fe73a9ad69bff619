// A button drawn as an on/off switch. It only shows a state; whoever listens to it holds that state.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Game/UI/Base/UIButton.h"

namespace Velmora::UI {

class UILever : public UIButton {
public:
    void SetOnOff(bool turnOn);

    Color m_ActiveColor;
    Color m_DeActiveColor;
    // The knob, anchored at the middle of its track: right of it for on, as far to the left for off.
    Ref<UIRect> m_ToggleLever;
    Ref<Image> m_ToggleBackground;
};

}  // namespace Velmora::UI
