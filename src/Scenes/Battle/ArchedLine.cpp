#include "Scenes/Battle/ArchedLine.h"

#include "Engine/Scene/SceneObject.h"

namespace {
// A face shows just beyond its cell's middle, so an arch leans to its far end by this share of its length.
constexpr float c_Lean = 0.2f;
}  // namespace

void ArchedLine::Draw(View& view) {
    const auto raised = [&](Vec3 point, float rise) {
        const Vec3 inWorld = Object().ToWorld(point);
        return Object().ToLocal(inWorld + view.TowardsEye(inWorld) * rise);
    };
    m_Arches.clear();
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0) {
            const Vec3 step = m_Points[i] - m_Points[i - 1];
            const Vec3 crest = m_Points[i - 1] + step * (0.5f + c_Lean * glm::sign(step.y));
            // A loose end that rests on its cell makes no arch.
            const float span = std::min(glm::length(step), 1.0f);
            m_Arches.push_back(raised(crest, Lerp(m_RiseAtPoints, m_RiseBetween, span)));
        }
        m_Arches.push_back(raised(m_Points[i], m_RiseAtPoints));
    }

    m_Points.swap(m_Arches);
    LineRenderer::Draw(view);
    m_Points.swap(m_Arches);
}
