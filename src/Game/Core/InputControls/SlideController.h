// Reports how far the first touch has slid from where it began, in screen widths times m_TouchMultiplier.
#pragma once

#include "Engine/Scene/Component.h"

class SlideController : public Component {
public:
    static void SetStartTouch() { OnStartTouch.Raise(); }
    static void SlideDisplacement(Vec2 displacement) { OnSlide.Raise(displacement); }
    static void SetFinishTouch() { OnFinishTouch.Raise(); }

    void OnFrame() override;

    static inline Event<Vec2> OnSlide;
    static inline Event<> OnStartTouch;
    static inline Event<> OnFinishTouch;

    float m_MoveSensitivity = 200;
    float m_TouchMultiplier = 3;

private:
    Vec2 m_InitialTouchPosition{0};
};
