/*
 * Raises the icon and fades in its highlight on selection, and reverses both on deselection. The
 * resting height is taken once by Initialize, and each change is worked out from it, so repeated
 * selections don't add up.
 */
#include "Game/UI/Base/UIIcon.h"

#include "Engine/Motion/Tweens.h"
#include "Game/UI/Base/Transitions.h"

namespace Velmora::UI {

void UIIcon::OnCreated() { Initialize(false); }

void UIIcon::Initialize(bool isSelected) {
    m_InitialPositionY = m_Icon->LocalPosition().y;
    SetSelected(isSelected, true);
}

// Converts the stored local height to the world through the parent; without a parent the two are
// the same.
float UIIcon::RestingY() const {
    const Vec3 rest{m_Icon->LocalPosition().x, m_InitialPositionY, 0};
    return (m_Icon->Parent() ? m_Icon->Parent()->ToWorld(rest) : rest).y;
}

void UIIcon::SetSelected(bool isSelected, bool setInstant) {
    // The offset is added after the conversion, so it is in world units: a resting height of 200
    // gives 260 when selected, with the default 60.
    const float endY = RestingY() + (isSelected ? m_SelectPositionYDiff : 0);
    CanvasGroup& highlight = *m_BackgroundSelected;
    // The end of an earlier deselection would hide the highlight again.
    Tweens::Kill(highlight);

    if (setInstant) {
        SetWorldY(*m_Icon, endY);
        highlight.Object().SetActive(isSelected);
        if (isSelected) highlight.m_Alpha = 1;
        return;
    }

    Tweens::Move(this, *m_Icon, Axis::Y, endY, m_Duration).SetEase(Ease::OutBack);
    if (isSelected) {
        highlight.Object().SetActive(true);
        // Selection fades in from nothing, while deselection fades from whatever alpha the
        // highlight has.
        highlight.m_Alpha = 0;
    }
    Tweens::Field(this, highlight, highlight.m_Alpha, isSelected ? 1 : 0, m_Duration)
        .OnComplete([this, isSelected] {
            // The highlight must stay active until its fade-out ends, or the fade would not be
            // seen.
            if (!isSelected) m_BackgroundSelected->Object().SetActive(false);
        });
}

Sequence UIIcon::MoveYSequence(float yPos) {
    const float startY = Object().Position().y;
    co_await VerticalMoveSequence(Object(), yPos, m_Duration, m_SelectCurve, [&](float t) {
        Log::Error("initialY {} _YPos {} m_SelectCurve.Evaluate(t) {} moveY {} t {}", startY, yPos,
                   m_SelectCurve.Evaluate(t), Object().Position().y, t);
    });
}

}  // namespace Velmora::UI
