// Holds another canvas at a sorting order of this object's choosing for as long as this object is shown, and lets
// go after: to lift it out of a pop-up's dimming, or to keep it under something. The hold stands over the canvas's
// own order, whatever a panel on it sets meanwhile, and that order is the one drawn once it is let go.
#pragma once

#include "Engine/Canvas/Canvas.h"

class OrderWhileShown : public Component {
public:
    void OnEnabled() override { m_Canvas->HoldOrder(m_Order); }
    void OnDisabled() override {
        if (m_Canvas) m_Canvas->LetGoOfOrder();
    }

    Ref<Canvas> m_Canvas;
    int m_Order = 0;
};
