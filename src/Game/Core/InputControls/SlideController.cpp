/*
 * While there are touches, the first one raises one event per frame: start, slide or finish.
 */
#include "Game/Core/InputControls/SlideController.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Application.h"

void SlideController::OnFrame() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    // The width divides both axes: 108 pixels on a screen 1080 wide give 0.1, or 0.3 after a
    // multiplier of 3.
    const Vec2 position = touch.position / static_cast<float>(Screen::Width());

    if (touch.phase == TouchPhase::Began) {
        m_InitialTouchPosition = position;
        SetStartTouch();
    } else if (touch.IsHeld()) {
        SlideDisplacement((position - m_InitialTouchPosition) * m_TouchMultiplier);
    } else {
        SetFinishTouch();
    }
}
