// A ribbon with round joints and ends through points in its object's space, turned towards the camera.
#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Ribbon.h"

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
    // In world units.
    float m_Width = 0.2f;
    // A border on both sides, outside the width.
    float m_EdgeWidth = 0;
    Color m_EdgeColor = c_Black;
    // Drawn over the models instead of among them.
    bool m_IsOnTop = false;

private:
    void AddColorSteps(float end);
    void AddRainbow(float end);
    void DrawRibbon(View& view, float radius);

    Ribbon m_Ribbon;
    std::vector<Ribbon::Knot> m_Knots;
    std::vector<Ribbon::Stretch> m_Stretches;
};
