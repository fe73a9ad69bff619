// Keeps another canvas at a sorting order of this object's choosing for as long as this object is shown, and gives
// it its own back after: to lift it out of a pop-up's dimming, or to keep it under something. With `m_IsHeld`, an
// order that the canvas's owner sets meanwhile is taken as its own and set aside again in the next frame.
#pragma once

#include <utility>

#include "Engine/Canvas/Canvas.h"

class OrderWhileShown : public Component {
public:
    void OnEnabled() override { m_UsualOrder = std::exchange(m_Canvas->m_SortingOrder, m_Order); }
    void OnFrame() override {
        if (m_IsHeld && m_Canvas->m_SortingOrder != m_Order) OnEnabled();
    }
    void OnDisabled() override {
        if (m_Canvas) m_Canvas->m_SortingOrder = m_UsualOrder;
    }

    Ref<Canvas> m_Canvas;
    int m_Order = 0;
    bool m_IsHeld = false;

private:
    int m_UsualOrder = 0;
};
