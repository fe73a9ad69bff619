// A ribbon that its object leaves behind and that thins away. Disabling it wipes it.
#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Color.h"

class TrailRenderer : public Drawable {
public:
    void Draw(View& view) override;

    float m_Seconds = 0.25f;
    float m_Width = 0.15f;
    Color m_Color = c_White;
};
