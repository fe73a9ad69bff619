// Keeps another canvas drawn under this object's for as long as this object is shown, even when that canvas's
// owner sets its order meanwhile.
#pragma once

#include <utility>

#include "Engine/Canvas/Canvas.h"

class Beneath : public Component {
public:
    void OnEnabled() override { OnFrame(); }
    void OnFrame() override {
        if (m_Canvas->m_SortingOrder != m_BeneathOrder)
            m_UsualOrder = std::exchange(m_Canvas->m_SortingOrder, m_BeneathOrder);
    }
    void OnDisabled() override {
        if (m_Canvas) m_Canvas->m_SortingOrder = m_UsualOrder;
    }

    Ref<Canvas> m_Canvas;
    int m_BeneathOrder = 0;

private:
    int m_UsualOrder = 0;
};
