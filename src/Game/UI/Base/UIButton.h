// A button that is an element: it can be pressed from the moment it opens until the moment it closes.
#pragma once

#include "Engine/Canvas/Button.h"
#include "Game/UI/Base/UIBase.h"

namespace Velmora::UI {

class UIButton : public UIBase {
public:
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    void AddListener(const Referable* owner, Callback listener);
    void RemoveListeners();
    void SetInteractibility(bool isInteractable);

    Ref<Button> m_Button;
    // Optional: a badge that shows while the button is interactable.
    Ref<SceneObject> m_NotificationGroup;
};

}  // namespace Velmora::UI
