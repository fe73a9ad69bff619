/*
 * Plays the base punch, then multiplies the passing character by the gate's factor.
 */
#include "Game/Pelloran/GridItems/GateMultiply.h"

#include "Game/Pelloran/GridItems/Character.h"

void GateMultiply::OnPassed(Character& character) {
    GateItem::OnPassed(character);
    character.Multiply(m_Multiplier);
}
