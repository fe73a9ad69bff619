/*
 * Lowers the count by one per call, passing each new value to the low-value warning.
 */
#include "Game/UI/Panels/MoveCounterPanel.h"

namespace Velmora::UI {

void MoveCounterPanel::Initialize(int count) {
    SetMoveCount(count);
    // A new count starts without a warning, even when it is already low.
    ResetPulse();
}

void MoveCounterPanel::ReduceMoveCount() {
    // Further calls at zero do nothing, so OnOutOfMoves is raised just once, on the step from 1 to
    // 0.
    if (m_MoveCount <= 0) return;
    SetMoveCount(m_MoveCount - 1);
    WarnIfLow(m_MoveCount, *m_Text, m_TextParent->Object());
    if (m_MoveCount == 0) OnOutOfMoves.Raise();
}

void MoveCounterPanel::SetMoveCount(int count) {
    m_MoveCount = count;
    m_Text->SetText(std::to_string(count));
}

void MoveCounterPanel::ResetPulse() { EndWarning(*m_Text, m_InitialColor); }

}  // namespace Velmora::UI
