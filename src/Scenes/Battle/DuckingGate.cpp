/*
 * Runs one clock, m_Stay, up or down by the commander's distance to the gate's parent, and derives
 * scale, offset and label alpha from it, so leaving plays the entering backwards.
 */
#include "Scenes/Battle/DuckingGate.h"

#include "Engine/Scene/Time.h"
#include "Game/Pelloran/Core/GridManager.h"

namespace {
constexpr float c_Near = 0.3f;
// Longer than he takes to run through.
constexpr float c_DuckFrom = 0.07f;
constexpr float c_DuckedAt = 0.2f;
constexpr float c_DuckedScale = 0.5f;
constexpr Vec3 c_DuckedPosition{0, 0, -0.5f};
}  // namespace

void DuckingGate::OnFrame() {
    const auto board = GridManager::Instance();
    const auto commander = board ? board->GetPlayer() : nullptr;
    const bool isEntered =
        commander && glm::distance(commander->Object().Position(), Object().Parent()->Position()) < c_Near;
    if (!isEntered && m_Stay == 0) return;

    // Halfway up the ramp, at 0.135, the scale is 0.75 and half the alpha is left. The frame that
    // brings the clock back to 0 still gets here, which restores the full size.
    m_Stay = std::clamp(m_Stay + (isEntered ? Time::Delta() : -Time::Delta()), 0.0f, c_DuckedAt);
    const float ducked = glm::smoothstep(c_DuckFrom, c_DuckedAt, m_Stay);
    Object().SetLocalScale(Lerp(1.0f, c_DuckedScale, ducked));
    Object().SetLocalPosition(c_DuckedPosition * ducked);
    FadeLabels(1 - ducked);
}

void DuckingGate::FadeLabels(float shown) {
    // Gathered before the first fade, so the alphas kept are the full ones.
    if (m_Labels.empty()) {
        for (const auto& label : Object().GetAllInChildren<WorldLabel>(true)) {
            m_Labels.emplace_back(label, label->m_Color.a, label->m_EdgeColor.a);
        }
    }
    for (const auto& [label, color, edge] : m_Labels) {
        label->m_Color.a = color * shown;
        label->m_EdgeColor.a = edge * shown;
    }
}
