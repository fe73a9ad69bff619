/*
 * Advance collects the object's positions as marks and drops those that are too old, and Draw
 * makes a ribbon through the rest. It narrows and fades towards the oldest mark.
 */
#include "Engine/Render/TrailRenderer.h"

void TrailRenderer::Draw(View& view) {
    if (m_Marks.size() < 2) return;

    m_Knots.clear();
    // With a width of 0.2, a mark half-way through its time has a radius of 0.05.
    for (const Mark& mark : m_Marks) m_Knots.push_back({mark.position, m_Width / 2 * (1 - mark.age / m_Seconds)});
    const Ribbon::Stretch fade{0, static_cast<float>(m_Knots.size() - 1), m_Color.WithAlpha(0), m_Color};
    m_Ribbon.Draw(view.ribbons, view, m_Knots, {&fade, 1});
}

void TrailRenderer::OnEnabled() {
    Drawable::OnEnabled();
    StartAdvancing();
}

void TrailRenderer::OnDisabled() {
    Drawable::OnDisabled();
    StopAdvancing();
    m_Marks.clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Mark& mark : m_Marks) mark.age += seconds;
    std::erase_if(m_Marks, [&](const Mark& mark) { return mark.age >= m_Seconds; });

    const Vec3 position = Object().Position();
    // A resting object adds no duplicate marks, so its trail runs out.
    if (m_Marks.empty() || m_Marks.back().position != position) m_Marks.push_back({position, 0});
}
