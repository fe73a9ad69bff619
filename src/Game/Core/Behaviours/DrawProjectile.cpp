/*
 * Samples the arc into the line's points, then casts a straight ray along the starting direction
 * to place the marker. ResetLine has to size the points first, and the pool must be found before a
 * first hit.
 */
#include "Game/Core/Behaviours/DrawProjectile.h"

#include "Engine/Physics/Physics.h"

void DrawProjectile::OnFirstFrame() { Pool = Scene::Find<PoolScript>(); }

void DrawProjectile::ResetLine() {
    // A negative count would turn into a huge size without the max.
    m_Line->m_Points.assign(static_cast<size_t>(std::max(m_LineSegment, 0)), c_Zero);
    IndicatorDeactivate();
}

void DrawProjectile::DrawLine(Vec3 direction, float gravity, Vec3 startPos) {
    auto& points = m_Line->m_Points;
    for (int i = 0; i < m_LineSegment && i < std::ssize(points); ++i) {
        // With 10 segments over 10 seconds the samples fall at 0, 1, up to 9, so the arc stops one
        // step short of m_Distance.
        const float time = m_Distance * static_cast<float>(i) / static_cast<float>(m_LineSegment);
        points[static_cast<size_t>(i)] =
            m_Line->Object().ToLocal(CalculatePosInTime(direction, gravity, time, startPos));
    }

    if (const auto hit = Physics::Raycast({startPos, Normalized(direction)}, m_Distance, m_IndicatorMask)) {
        IndicatorActivate(hit->point);
    } else if (!m_RopeHit) {
        IndicatorDeactivate();
    }
}

Vec3 DrawProjectile::CalculatePosInTime(Vec3 vo, float gravity, float time, Vec3 startPos) {
    // Either sign of gravity pulls down: 10 and -10 both give a drop of 5 after one second.
    return startPos + vo * time - c_Up * (0.5f * std::abs(gravity) * time * time);
}

void DrawProjectile::IndicatorActivate(Vec3 position) {
    if (!m_Indicator) m_Indicator = Pool->GetPooledObject("HitIndicator");
    m_Indicator->SetPosition(position);
}

void DrawProjectile::IndicatorDeactivate() {
    if (m_Indicator) m_Indicator->SetActive(false);
    // Makes the next hit ask the pool for a marker again.
    m_Indicator = nullptr;
}
