/*
 * Spends one use for each successful subtraction and leaves the board once none remain.
 */
#include "Game/Pelloran/GridItems/GateSubtraction.h"

#include "Game/Pelloran/GridItems/Character.h"

void GateSubtraction::OnPassed(Character& character) {
    if (m_Subtraction <= 0 || !character.Subtraction(m_Subtraction)) return;
    --m_Subtraction;
    m_Text->SetText(fmt::format("-{}", m_Subtraction));
}

bool GateSubtraction::Consume() {
    // Uses left keep the gate; -1 means it was consumed before, so a repeated call answers true
    // without removing it again.
    if (m_Subtraction != 0) return m_Subtraction < 0;
    m_Subtraction = -1;
    return GateItem::Consume();
}
