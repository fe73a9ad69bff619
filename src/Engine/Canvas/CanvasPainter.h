// Puts the quads of one graphic on the screen: placed like its object, faded by its groups, and left out where they
// cannot be seen.
#pragma once

#include <optional>

#include "Engine/Render/QuadList.h"
#include "Engine/Scene/SceneObject.h"

class CanvasPainter {
public:
    CanvasPainter(QuadList& quads, const SceneObject& object, float alpha, const std::optional<Bounds2>& clip);

    // These take the object's own units.
    void AddBox(const Bounds2& box, const Bounds2& uv, Color color, const RenderTexture* texture = nullptr);
    void Add(Quad quad, const RenderTexture* texture = nullptr);
    // This takes screen pixels.
    void AddPlaced(Quad quad, const RenderTexture* texture = nullptr);

private:
    QuadList& m_Quads;
    Mat4 m_ToScreen;
    float m_Alpha;
    std::optional<Bounds2> m_Clip;
    Bounds2 m_VisibleArea;
};
