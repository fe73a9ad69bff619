/*
 * Ties the OK button to the opening and closing of the panel, and lets the caller set the message
 * and pop it in.
 */
#include "Game/UI/Base/MessagePanel.h"

#include "Engine/Motion/Tweens.h"

namespace Velmora::UI {

void MessagePanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
    // An immediate open has run its callback by now, so the button is enabled after that callback.
    if (m_OkButton) m_OkButton->SetInteractibility(true);
}

void MessagePanel::ClosePanel(bool isImmediate, Callback onClosed) {
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
    if (m_OkButton) m_OkButton->SetInteractibility(false);
}

void MessagePanel::InitTextHolder() {
    constexpr float c_PopDuration = 0.3f;
    SceneObject& holder = m_TextHolder->Object();
    holder.SetActive(true);
    // Starting from nothing lets the pop replay on each call.
    holder.SetLocalScale(0);
    Tweens::Scale(this, holder, 1, c_PopDuration).SetEase(Ease::OutBack);
}

void MessagePanel::SetText(std::string_view text) { m_Text->SetText(text); }

}  // namespace Velmora::UI
