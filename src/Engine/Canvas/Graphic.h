// Something that a canvas draws in the rectangle of its object, which it is given if it has none.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Engine/Scene/Color.h"
#include "Engine/Scene/SceneObject.h"

class CanvasPainter;

class Graphic : public Component {
public:
    UIRect& Rect() const { return *m_Rect; }

    void OnAttached() override { m_Rect = Object().GetOrAdd<UIRect>(); }
    virtual void Draw(CanvasPainter& painter) = 0;

    Color m_Color = c_White;
    // Keeps touches from whatever lies behind it.
    bool m_BlocksTouches = false;

private:
    Ref<UIRect> m_Rect;
};
