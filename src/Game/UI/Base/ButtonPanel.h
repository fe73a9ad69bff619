// A panel with one button, which can be pressed while the panel is open.
#pragma once

#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

class ButtonPanel : public UIPanel {
public:
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    Ref<UIButton> m_Button;
};

}  // namespace Velmora::UI
