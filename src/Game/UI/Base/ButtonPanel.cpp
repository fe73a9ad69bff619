/*
 * Switches the button together with the panel, before the panel's own handling, so a callback that
 * runs at once finds the button already in its new state.
 */
#include "Game/UI/Base/ButtonPanel.h"

namespace Velmora::UI {

void ButtonPanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    m_Button->SetInteractibility(true);
    UIPanel::OpenPanel(isImmediate, std::move(onOpened), delay);
}

void ButtonPanel::ClosePanel(bool isImmediate, Callback onClosed) {
    m_Button->SetInteractibility(false);
    UIPanel::ClosePanel(isImmediate, std::move(onClosed));
}

}  // namespace Velmora::UI
