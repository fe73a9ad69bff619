// While enabled, draws a band of colour around the models on its object and below it.
#pragma once

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Component.h"

class Outline : public Component {
public:
    Color m_Color = c_White;
    // In world units.
    float m_Width = 0.04f;
};
