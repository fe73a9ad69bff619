#include "Scenes/Effects/KeepsApart.h"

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
        if (other && other != this && sibling->IsActive() && other->m_IsPlaced)
            others.push_back(other->ScreenBounds());
    }
    // Each step clears one that it lay over; it may then lie over another.
    for (size_t step = 0; step < others.size(); ++step) {
        const Bounds2 mine = ScreenBounds();
        const auto over = std::ranges::find_if(others, [&](const Bounds2& other) { return mine.Overlaps(other); });
        if (over == others.end()) return;
        const float drop = mine.max.y - over->min.y + m_Gap * mine.Size().y;
        label.SetPosition(label.Position() - Vec3(0, drop, 0));
    }
}

Bounds2 KeepsApart::ScreenBounds() const {
    // A canvas's world is the screen.
    const SceneObject& label = m_Text->Object();
    const Vec2 half = m_Text->PreferredSize(m_Text->GetText()) * label.Scale().x / 2.0f;
    const Vec2 middle(label.Position());
    return {middle - half, middle + half};
}
