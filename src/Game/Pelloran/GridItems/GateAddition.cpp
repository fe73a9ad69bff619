/*
 * Pays out to a character of color NA, then zeroes its value, so later passes and a second Consume
 * change nothing.
 */
#include "Game/Pelloran/GridItems/GateAddition.h"

#include "Game/Pelloran/GridItems/Character.h"

void GateAddition::OnPassed(Character& character) {
    if (m_Addition <= 0 || character.m_Color != ItemColor::NA) return;
    character.Addition(m_Addition);
    Consume();
}

bool GateAddition::Consume() {
    if (m_Addition <= 0) return true;
    m_Addition = 0;
    return GateItem::Consume();
}
