// A panel with a message and an OK button.
#pragma once

#include <string_view>

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"
#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

class MessagePanel : public UIPanel {
public:
    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    // Pops the message in.
    void InitTextHolder();
    void SetText(std::string_view text);

    // Optional.
    Ref<UIButton> m_OkButton;
    Ref<UIRect> m_TextHolder;
    Ref<Text> m_Text;
};

}  // namespace Velmora::UI
