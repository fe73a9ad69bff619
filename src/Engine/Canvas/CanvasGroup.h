// Fades, or closes to touches, everything on its object and below it.
#pragma once

#include "Engine/Scene/Component.h"

class CanvasGroup : public Component {
public:
    float m_Alpha = 1;
    // Off: touches pass through.
    bool m_BlocksTouches = true;
    // Off: the buttons still stop touches but do not answer them.
    bool m_IsInteractable = true;
};
