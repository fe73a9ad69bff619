// A question, answered with OK or Cancel.
#pragma once

#include "Game/UI/Base/MessagePanel.h"

namespace Velmora::UI {

class ConfirmationPanel : public MessagePanel {
public:
    Ref<UIButton> m_CancelButton;
};

}  // namespace Velmora::UI
