// An aiming line along the arc of a throw, with a pooled marker where a straight shot would hit.
#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Game/Core/Pooling/PoolScript.h"

class DrawProjectile : public Component {
public:
    // Gives the line its points; DrawLine only moves them.
    void ResetLine();
    void DrawLine(Vec3 direction, float gravity, Vec3 startPos);
    static Vec3 CalculatePosInTime(Vec3 vo, float gravity, float time, Vec3 startPos);
    void IndicatorActivate(Vec3 position);
    void IndicatorDeactivate();

    void OnFirstFrame() override;

    Ref<LineRenderer> m_Line;
    int m_LineSegment = 10;
    Vec3 m_MaxThrowDistance{0};
    // Both the flight time that the line covers and the reach of the hit test.
    float m_Distance = 10;
    // A miss leaves the marker where it is.
    bool m_RopeHit = false;
    LayerMask m_IndicatorMask = c_AllLayers;

private:
    Ref<PoolScript> Pool;
    Ref<SceneObject> m_Indicator;
};
