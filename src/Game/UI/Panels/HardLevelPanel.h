// Marks a hard level: a pop-up that announces it and goes by itself, and a badge that stays.
#pragma once

#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

class HardLevelPanel : public UIPanel {
public:
    // While the pop-up shows, this gives it its full time again.
    void ActivateHardLevelPopUp();
    void SetupHardLevelText(bool isActive);

    // The badge.
    Ref<UIPanel> m_HardLevelText;
    Ref<UIPanel> m_HardLevelPopUp;
    float m_HardLevelPopUpDuration = 3;

private:
    Sequence PopUpSequence();

    SequenceHandle m_PopUpSequenceHandle;
};

}  // namespace Velmora::UI
