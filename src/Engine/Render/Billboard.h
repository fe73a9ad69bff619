// A sprite in the world, turned towards the camera.
#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Color.h"

class Billboard : public Drawable {
public:
    void Draw(View& view) override;

    const Sprite* m_Sprite = nullptr;
    Color m_Color = c_White;
    // In the object's own units.
    Vec2 m_Size{1};
    bool m_IsOnTop = false;
};
