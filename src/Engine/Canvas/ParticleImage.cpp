/*
 * Turns the quads of a running particle system into tinted canvas quads, while the system itself
 * is hidden from cameras.
 */
#include "Engine/Canvas/ParticleImage.h"

#include "Engine/Canvas/CanvasPainter.h"

void ParticleImage::OnCreated() {
    m_Particles = Object().Require<ParticleSystem>();
    m_Particles->m_IsSeenByCameras = false;
}

void ParticleImage::Draw(CanvasPainter& painter) {
    if (!m_Particles || !m_Particles->IsRunning()) return;
    // Emptied first, so that no quad from an earlier draw is shown again.
    m_Quads.Clear();
    m_Particles->AddQuads(m_Quads, c_Right, c_Up);
    for (Quad quad : m_Quads.Quads()) {
        for (QuadVertex& vertex : quad) vertex.color = vertex.color * m_Color;
        painter.AddPlaced(quad);
    }
}
