/*
 * Runs the pop-up as one sequence of open, wait and close. A new call stops the old sequence
 * first, or its wait would close the pop-up early.
 */
#include "Game/UI/Panels/HardLevelPanel.h"

namespace Velmora::UI {

void HardLevelPanel::ActivateHardLevelPopUp() {
    m_PopUpSequenceHandle.Stop();
    m_PopUpSequenceHandle = StartSequence(PopUpSequence());
}

void HardLevelPanel::SetupHardLevelText(bool isActive) { m_HardLevelText->SetOpen(isActive); }

Sequence HardLevelPanel::PopUpSequence() {
    m_HardLevelPopUp->OpenPanel();
    co_await Seconds(m_HardLevelPopUpDuration);
    m_HardLevelPopUp->ClosePanel();
}

}  // namespace Velmora::UI
