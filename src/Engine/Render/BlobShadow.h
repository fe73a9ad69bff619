// A soft shadow on the ground below its object. It follows the object's scale and fades with its height.
#pragma once

#include "Engine/Render/Drawable.h"

class BlobShadow : public Drawable {
public:
    void Draw(View& view) override;

    Vec2 m_Size{0.8f};
    // The world height of the ground that it falls on.
    float m_GroundHeight = 0;
    float m_Opacity = 0.35f;
};
