// Stacks the active children of its object from the top down, centred, and makes the object as tall as they are.
#pragma once

#include "Engine/Scene/Component.h"

class VerticalLayout : public Component {
public:
    float m_Spacing = 0;
    float m_PaddingTop = 0;
    float m_PaddingBottom = 0;
};
