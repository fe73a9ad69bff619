/*
 * Each label is an idle copy of the template, started with the caller's delay.
 */
#include "Game/Effects/RisingTextPanel.h"

#include "Game/Effects/IdleCopy.h"

void RisingTextPanel::EmitText(std::string_view text, Vec3 position, float delay) {
    TakeIdleCopy(Object(), mRisingTextUifxTemplate).Initialize(text, position, delay);
}
