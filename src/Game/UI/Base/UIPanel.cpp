/*
 * Adds three things to the element's pop: whether its buttons answer taps, its backdrop, and its
 * canvas's sorting order. Opening and closing set the taps first, then run the base animation,
 * then fade the backdrop alongside it.
 */
#include "Game/UI/Base/UIPanel.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {

void UIPanel::OnAttached() {
    UIBase::OnAttached();
    // SetAnswersTaps requires this group.
    Object().GetOrAdd<CanvasGroup>();
}

void UIPanel::OnCreated() {
    UIBase::OnCreated();
    if (m_ParentCanvas) m_DefaultSortingOrder = m_ParentCanvas->m_SortingOrder;
}

void UIPanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    SetAnswersTaps(true);
    UIBase::OpenPanel(isImmediate, std::move(onOpened), delay);
    FadeBackdrop(true);
}

void UIPanel::OpenPanel(bool isImmediate, int overrideSorting, Callback onOpened, float delay) {
    // A virtual call, so a derived panel's own opening runs too.
    OpenPanel(isImmediate, std::move(onOpened), delay);
    if (overrideSorting != c_KeepSorting && m_ParentCanvas) m_ParentCanvas->m_SortingOrder = overrideSorting;
}

void UIPanel::ClosePanel(bool isImmediate, Callback onClosed) {
    SetAnswersTaps(false);
    UIBase::ClosePanel(isImmediate, [this, onClosed = std::move(onClosed)] {
        // Restored on completion, so that the panel stays above the others while it shrinks, and
        // before the callback, which thus finds the usual order. Reopening midway drops this step.
        if (m_ParentCanvas) m_ParentCanvas->m_SortingOrder = m_DefaultSortingOrder;
        if (onClosed) onClosed();
    });
    // An immediate close hides the backdrop at once, whereas an immediate open still fades it in.
    FadeBackdrop(false, isImmediate);
}

bool UIPanel::IsActive() const { return Object().IsActiveSelf(); }

void UIPanel::SetAnswersTaps(bool answersTaps) { Object().Require<CanvasGroup>().m_IsInteractable = answersTaps; }

void UIPanel::FadeBackdrop(bool isShown, bool isInstant) {
    if (!m_TransparentBackgroundController) return;
    m_TransparentBackgroundController->SetTransparentBackground(isShown, m_ActivateDuration, isInstant, true);
}

}  // namespace Velmora::UI
