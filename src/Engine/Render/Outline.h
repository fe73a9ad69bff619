// While enabled, draws a band of colour around the models on its object and below it.
#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Color.h"

class Outline : public Drawable {
public:
    void Draw(View& view) override;

    Color m_Color = c_White;
    // In world units.
    float m_Width = 0.04f;

private:
    void DrawAround(const SceneObject& object, View& view) const;
};
