/*
 * Makes the button pressable as soon as opening starts, without waiting for the pop, and
 * unpressable as soon as closing starts. An immediate open runs its callback first, so the button
 * ends up interactable whatever that callback set.
 */
#include "Game/UI/Base/UIButton.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {

void UIButton::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    UIBase::OpenPanel(isImmediate, std::move(onOpened), delay);
    SetInteractibility(true);
}

void UIButton::ClosePanel(bool isImmediate, Callback onClosed) {
    UIBase::ClosePanel(isImmediate, std::move(onClosed));
    SetInteractibility(false);
}

void UIButton::AddListener(const Referable* owner, Callback listener) {
    m_Button->OnClick.Subscribe(owner, std::move(listener));
}

// Drops the listeners of every owner, not just those of the caller.
void UIButton::RemoveListeners() { m_Button->OnClick.Clear(); }

void UIButton::SetInteractibility(bool isInteractable) {
    m_Button->m_IsInteractable = isInteractable;
    if (m_NotificationGroup) m_NotificationGroup->SetActive(isInteractable);
}

}  // namespace Velmora::UI
