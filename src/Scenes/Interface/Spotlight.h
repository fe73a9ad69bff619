// Lifts another canvas out of a pop-up's dimming for as long as this object is shown.
#pragma once

#include <utility>

#include "Engine/Canvas/Canvas.h"

class Spotlight : public Component {
public:
    void OnEnabled() override { m_UsualOrder = std::exchange(m_Canvas->m_SortingOrder, m_LitOrder); }
    void OnDisabled() override {
        if (m_Canvas) m_Canvas->m_SortingOrder = m_UsualOrder;
    }

    Ref<Canvas> m_Canvas;
    int m_LitOrder = 0;

private:
    int m_UsualOrder = 0;
};
