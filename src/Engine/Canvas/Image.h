// A sprite, stretched over the rectangle; a sliced sprite keeps its margins.
#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Canvas/Graphic.h"

class Image : public Graphic {
public:
    void Draw(CanvasPainter& painter) override;

    // None: a plain box of the colour.
    const Sprite* m_Sprite = nullptr;
    // The share that is shown, from the left; drawn as if clamped to 0..1. A sliced sprite is not cut off but
    // drawn shorter, with both its ends.
    float m_FillAmount = 1;
    // Fits the sprite into the rectangle without distorting it.
    bool m_KeepsAspect = false;
};
