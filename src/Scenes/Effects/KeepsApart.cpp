#include "Scenes/Effects/KeepsApart.h"

#include <limits>

#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneObject.h"

void KeepsApart::OnEnabled() {
    if (m_Home) m_Text->Object().SetLocalPosition(*m_Home);
    m_IsPlaced = false;
}

// On its first frame, before it is first drawn: it is placed where it is asked for as it is emitted.
void KeepsApart::OnFrame() {
    if (std::exchange(m_IsPlaced, true)) return;
    SceneObject& label = m_Text->Object();
    if (!m_Home) m_Home = label.LocalPosition();
    std::vector<Bounds2> others;
    for (const SceneObject* sibling : Object().Parent()->Children()) {
        const auto* other = sibling->Get<KeepsApart>();
        if (other && other != this && sibling->IsActive() && other->m_IsPlaced) {
            others.push_back(other->ScreenBounds());
        }
    }
    // Aside, to whichever side is nearer and on the screen: the labels of a line of squads stand in a column, so
    // that one moved up or down would have to pass all of them.
    const Bounds2 home = ScreenBounds();
    const auto clearance = [&](float side) {
        Bounds2 moved = home;
        // Each step clears one that it lay over; it may then lie over another.
        for (size_t step = 0; step <= others.size(); ++step) {
            const auto over =
                std::ranges::find_if(others, [&](const Bounds2& other) { return moved.Overlaps(other); });
            if (over == others.end()) return moved.Center().x - home.Center().x;
            const float gap = m_Gap * home.Size().y;
            const float shift = side > 0 ? over->max.x - moved.min.x + gap : over->min.x - moved.max.x - gap;
            moved = {moved.min + Vec2(shift, 0), moved.max + Vec2(shift, 0)};
        }
        return std::numeric_limits<float>::infinity();
    };
    const auto isOnScreen = [&](float shift) {
        return std::isfinite(shift) && home.min.x + shift >= 0 && home.max.x + shift <= Screen::Size().x;
    };
    const float right = clearance(1);
    const float left = clearance(-1);
    const bool isLeftBetter = isOnScreen(left) && (!isOnScreen(right) || -left < right);
    const float shift = isLeftBetter ? left : right;
    if (shift != 0 && std::isfinite(shift)) label.SetPosition(label.Position() + Vec3(shift, 0, 0));
}

Bounds2 KeepsApart::ScreenBounds() const {
    // A canvas's world is the screen.
    const SceneObject& label = m_Text->Object();
    const Vec2 half = m_Text->PreferredSize(m_Text->GetText()) * label.Scale().x / 2.0f;
    const Vec2 middle(label.Position());
    return {middle - half, middle + half};
}
