// A ribbon with round joints and ends through points in its object's space, turned towards the camera.
#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"

class LineRenderer : public Drawable {
public:
    // A place on the line takes the colour of the first key whose time lies beyond it. Time runs from 0 at the
    // first point to 1 at the last, in equal shares from point to point.
    struct ColorKey {
        Color color;
        float time = 0;

        bool operator==(const ColorKey&) const = default;
    };

    void Draw(View& view) override;

    std::vector<Vec3> m_Points;
    // Empty: white.
    std::vector<ColorKey> m_Colors;
    Material m_Material;
    float m_Width = 0.2f;
    // A border on both sides, outside the width.
    float m_EdgeWidth = 0;
    Color m_EdgeColor = c_Black;
    // Drawn over the models instead of among them.
    bool m_IsOnTop = false;
};
