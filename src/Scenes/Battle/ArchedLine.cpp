#include "Scenes/Battle/ArchedLine.h"

#include "Engine/Scene/SceneObject.h"

void ArchedLine::Draw(View& view) {
    const auto raised = [&](Vec3 point, float rise) {
        const Vec3 inWorld = Object().ToWorld(point);
        return Object().ToLocal(inWorld + view.TowardsEye(inWorld) * rise);
    };
    m_Arches.clear();
    for (size_t i = 0; i < m_Points.size(); ++i) {
        if (i > 0) {
            // A loose end that rests on its cell makes no arch.
            const float span = std::min(glm::distance(m_Points[i - 1], m_Points[i]), 1.0f);
            m_Arches.push_back(
                raised((m_Points[i - 1] + m_Points[i]) / 2.0f, Lerp(m_RiseAtPoints, m_RiseBetween, span)));
        }
        m_Arches.push_back(raised(m_Points[i], m_RiseAtPoints));
    }

    m_Points.swap(m_Arches);
    LineRenderer::Draw(view);
    m_Points.swap(m_Arches);
}
