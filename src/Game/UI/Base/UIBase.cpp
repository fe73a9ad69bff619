/*
 * Opens an element by scaling it up to 1 and closes it by scaling it down to 0 and deactivating
 * it. Both start by killing the tweens on the animated object, so the completion of an interrupted
 * close can't hide an element that has been reopened.
 */
#include "Game/UI/Base/UIBase.h"

#include "Engine/Motion/Tweens.h"

namespace Velmora::UI {
namespace {

// Compares squared lengths, so a scale within about 0.00001 of 1 counts as full.
bool IsFullSize(const SceneObject& object) {
    constexpr float c_SquaredTolerance = 1e-10f;
    const Vec3 difference = object.LocalScale() - c_One;
    return glm::dot(difference, difference) < c_SquaredTolerance;
}

}  // namespace

void UIBase::OnAttached() { Object().GetOrAdd<UIRect>(); }

void UIBase::OnCreated() { SetupInitialParameters(); }

void UIBase::SetupInitialParameters() {
    // Opening may come before OnCreated; whichever is first fixes the default position, and later
    // calls leave it alone.
    if (m_RectTransform) return;
    m_RectTransform = Object().Require<UIRect>();
    m_DefaultPos = Object().Position();
}

void UIBase::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    SetupInitialParameters();
    SceneObject& target = AnimatedObject();
    Tweens::Kill(target);

    const bool isOpen = Object().IsActive() && IsFullSize(target);
    // An element that is already open still gets its callback, but no animation. In an immediate
    // open the callback runs before the element is activated.
    if (isOpen || isImmediate) {
        if (onOpened) onOpened();
        if (isOpen) return;
        SetActive(true);
        target.SetLocalScale(1);
        return;
    }

    SetActive(true);
    // A full-size element starts from 0, while one caught halfway through closing, at 0.4 say,
    // grows on from there.
    if (IsFullSize(target)) target.SetLocalScale(0);
    Tweens::Scale(this, target, 1, m_ActivateDuration)
        .SetDelay(delay)
        .SetEase(Ease::OutBack)
        .OnComplete([this, onOpened = std::move(onOpened)] {
            AnimatedObject().SetLocalScale(1);
            if (onOpened) onOpened();
        });
    m_OpenAnimationType = OpenAnimationType::Center;
}

void UIBase::ClosePanel(bool isImmediate, Callback onClosed) {
    SceneObject& target = AnimatedObject();
    Tweens::Kill(target);

    auto finish = [this, onClosed = std::move(onClosed)] {
        // The callback runs while the element is still active.
        if (onClosed) onClosed();
        SetActive(false);
    };
    if (isImmediate) {
        finish();
        return;
    }
    Tweens::Scale(this, target, 0, m_ActivateDuration).SetEase(Ease::InBack).OnComplete(std::move(finish));
    m_OpenAnimationType = OpenAnimationType::Center;
}

void UIBase::SetOpen(bool isOpen) { isOpen ? OpenPanel() : ClosePanel(); }

void UIBase::SetActive(bool isActive) { Object().SetActive(isActive); }

SceneObject& UIBase::AnimatedObject() const {
    return m_OverrideRectTransfrom ? m_OverrideRectTransfrom->Object() : Object();
}

}  // namespace Velmora::UI
