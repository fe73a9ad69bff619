/*
 * Decides whether a button may answer a tap, and shrinks its face while it is held. The groups are
 * read afresh at each call, so nothing has to tell a button that one has changed.
 */
#include "Engine/Canvas/Button.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/UIRect.h"
#include "Engine/Motion/Tweens.h"

namespace {

constexpr float c_HeldScale = 0.92f;
constexpr float c_GiveDuration = 0.06f;
constexpr float c_SpringBackDuration = 0.18f;

}  // namespace

bool Button::CanBeClicked() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsRunning() && !group->m_IsInteractable) return false;
    }
    return IsRunning() && m_IsInteractable;
}

void Button::SetHeld(bool isHeld) {
    // The pointer repeats this call while a finger moves; an unchanged state must not restart the
    // tween.
    if (std::exchange(m_IsHeld, isHeld) == isHeld || !m_Face) return;
    m_FaceTween.Kill();
    m_FaceTween = isHeld ? Tweens::Scale(this, *m_Face, c_HeldScale, c_GiveDuration)
                         : Tweens::Scale(this, *m_Face, 1, c_SpringBackDuration).SetEase(Ease::OutBack);
    m_FaceTween.SetUnscaled();
}

void Button::OnAttached() { Object().GetOrAdd<UIRect>(); }

void Button::OnDisabled() { SetHeld(false); }
