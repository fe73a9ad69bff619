// Something that a canvas draws in the rectangle of its object, which it is given if it has none.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Engine/Scene/Color.h"

class Graphic : public Component {
public:
    UIRect& Rect() const;

    Color m_Color = c_White;
    // Keeps touches from whatever lies behind it.
    bool m_BlocksTouches = false;
};
