// Lets the pointer drag its object at the depth where it began, and may ease it home after the release.
#pragma once

#include "Game/Core/InputControls/PointerGrip.h"

class HoldAndDrag : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;

    bool m_CanTranslate = true;
    bool m_ReturnInitialPos = false;
    // The share of the way home that is covered in each frame.
    float m_ReturnLerpTime = 0.1f;

private:
    // It starts held, so that nothing pulls it home before its first release.
    bool m_Holding = true;
    PointerGrip m_Grip;
    float m_InitialZ = 0;
    Vec3 m_InitialPosition{0};
};
