/*
 * A press takes the grip, a drag follows it, and a release lets OnFrame ease the object back.
 */
#include "Game/Core/InputControls/HoldAndDrag.h"

void HoldAndDrag::OnFirstFrame() {
    m_InitialPosition = Object().Position();
    m_InitialZ = m_InitialPosition.z;
}

void HoldAndDrag::OnFrame() {
    if (!m_ReturnInitialPos || m_Holding) return;
    // At 0.1 a distance of 10 shrinks to 9, then 8.1, so the pace depends on the frame rate.
    Object().SetPosition(Lerp(Object().Position(), m_InitialPosition, Clamp01(m_ReturnLerpTime)));
}

void HoldAndDrag::OnPointerPressed() {
    if (!m_CanTranslate) return;
    m_Holding = true;
    m_Grip.Take(Object());
}

void HoldAndDrag::OnPointerDragged() {
    if (m_CanTranslate) Object().SetPosition({Vec2(m_Grip.HeldPosition()), m_InitialZ});
}

void HoldAndDrag::OnPointerReleased() {
    if (m_CanTranslate) m_Holding = false;
}
