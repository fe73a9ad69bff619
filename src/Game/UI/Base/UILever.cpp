/*
 * Colours the track and mirrors the knob about its middle. Taking the absolute offset makes
 * repeated calls harmless: a knob at -40 goes to 40 for on, and stays there if on is set again.
 */
#include "Game/UI/Base/UILever.h"

namespace Velmora::UI {

void UILever::SetOnOff(bool turnOn) {
    const Vec2 knob = m_ToggleLever->AnchoredPosition();
    const float reach = std::abs(knob.x);
    m_ToggleBackground->m_Color = turnOn ? m_ActiveColor : m_DeActiveColor;
    m_ToggleLever->SetAnchoredPosition({turnOn ? reach : -reach, knob.y});
}

}  // namespace Velmora::UI
