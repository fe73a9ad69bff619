/*
 * Turns the points and colours into ribbons, anew in every draw. Places along the line count
 * points, so the last index is its end, and either AddColorSteps or AddRainbow fills the stretches
 * up to there. The border is a wider ribbon of its own that has to go first, since the coloured
 * one lies over its middle.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Scene/Time.h"

namespace {

constexpr float c_RainbowStretch = 0.25f;
constexpr double c_RainbowTurnsPerPoint = 0.3;
constexpr double c_RainbowTurnsPerSecond = 0.7;
constexpr float c_RainbowSaturation = 0.75f;

Color RainbowAt(float place) {
    // Subtracting the time moves the bands towards the last point, at 0.7 / 0.3 or about 2.3
    // points per second.
    const double turns = place * c_RainbowTurnsPerPoint - Time::Now() * c_RainbowTurnsPerSecond;
    return Color::FromHsv(static_cast<float>(glm::fract(turns)), c_RainbowSaturation, 1);
}

}  // namespace

void LineRenderer::Draw(View& view) {
    if (m_Points.size() < 2) return;
    const auto end = static_cast<float>(m_Points.size() - 1);

    if (m_EdgeWidth > 0) {
        m_Stretches.assign({{0, end, m_EdgeColor, m_EdgeColor}});
        DrawRibbon(view, m_Width / 2 + m_EdgeWidth);
    }
    m_Stretches.clear();
    m_Material.shading == Shading::Rainbow ? AddRainbow(end) : AddColorSteps(end);
    DrawRibbon(view, m_Width / 2);
}

void LineRenderer::AddColorSteps(float end) {
    float reached = 0;
    const auto paintUpTo = [&](float place, Color color) {
        // A key that ends no later than the one before it would give an empty or backward stretch.
        // With five points, keys at 0.5 and 1 give the stretches 0 to 2 and 2 to 4.
        if (place <= reached) return;
        m_Stretches.push_back({reached, place, color * m_Material.color, color * m_Material.color});
        reached = place;
    };
    for (const ColorKey& key : m_Colors) paintUpTo(key.time * end, key.color);
    paintUpTo(end, m_Colors.empty() ? c_White : m_Colors.back().color);
}

void LineRenderer::AddRainbow(float end) {
    for (float from = 0; from < end; from += c_RainbowStretch) {
        const float to = from + c_RainbowStretch;
        m_Stretches.push_back({from, to, RainbowAt(from) * m_Material.color, RainbowAt(to) * m_Material.color});
    }
}

void LineRenderer::DrawRibbon(View& view, float radius) {
    m_Knots.clear();
    for (const Vec3 point : m_Points) m_Knots.push_back({Object().ToWorld(point), radius});
    m_Ribbon.Draw(m_IsOnTop ? view.ribbonsOnTop : view.ribbons, view, m_Knots, m_Stretches);
}
