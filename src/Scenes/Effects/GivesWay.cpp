#include "Scenes/Effects/GivesWay.h"

#include <algorithm>
#include <utility>

#include "Engine/Scene/Time.h"
#include "Scenes/Effects/Legible.h"

void GivesWay::OnEnabled() { m_IsNew = true; }

void GivesWay::OnFrame() {
    // A canvas's world is the screen. The label gives way a little before it reaches a picture, so that it is
    // see-through by the time it lies over one.
    const SceneObject& object = m_Text->Object();
    const Vec2 middle(object.Position());
    const Vec2 half = m_Text->RenderedSize() * object.Scale().x / 2.0f;
    const Vec2 reach = half + half.y * m_Foresight;
    const float target = Legible::AnyWithin({middle - reach, middle + reach}) ? m_SeeThroughAlpha : 1;

    // One that comes up over a picture is see-through from the start.
    if (std::exchange(m_IsNew, false)) {
        m_Group->m_Alpha = target;
        return;
    }
    const float step = m_Speed * (1 - m_SeeThroughAlpha) * Time::Delta();
    m_Group->m_Alpha = std::clamp(target, m_Group->m_Alpha - step, m_Group->m_Alpha + step);
}
