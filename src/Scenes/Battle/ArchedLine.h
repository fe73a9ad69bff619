// A line that arches towards the camera between its points. On the screen it runs straight, but it passes over
// what stands between two cells and behind the face of whoever stands on one.
#pragma once

#include "Engine/Render/LineRenderer.h"

class ArchedLine : public LineRenderer {
public:
    void Draw(View& view) override;

    // In world units, towards the camera.
    float m_RiseAtPoints = 0;
    float m_RiseBetween = 0;

private:
    // Kept for its memory.
    std::vector<Vec3> m_Arches;
};
