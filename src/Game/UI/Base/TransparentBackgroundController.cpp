/*
 * Shows and hides the backdrop by fading its alpha between 0 and that of its original colour. Each
 * request stops the running fade, then either settles at once or starts a new one, and both ways
 * end in SettleAt.
 */
#include "Game/UI/Base/TransparentBackgroundController.h"

#include "Game/UI/Base/Transitions.h"

void TransparentBackgroundController::OnCreated() {
    m_BackgroundColor = m_Background->m_Color;
    m_Background->Object().SetActive(false);
}

void TransparentBackgroundController::SetTransparentBackground(bool isActive, float duration, bool isInstant,
                                                               bool /*blockRaycast*/) {
    const float targetAlpha = isActive ? m_BackgroundColor.a : 0;
    // Fading out a backdrop that is hidden already would flash it, and stop touches meanwhile.
    const bool staysHidden = !isActive && !m_Background->Object().IsActiveSelf();
    m_FadeSequence.Stop();
    if (isInstant || staysHidden) {
        SettleAt(targetAlpha);
    } else {
        m_FadeSequence = StartSequence(FadeSequence(targetAlpha, duration));
    }
    // Taps stop counting as soon as hiding begins; when showing, SettleAt enables the button once
    // the fade is done.
    if (!isActive && m_Button) SetInteractibility(false);
}

void TransparentBackgroundController::AddListener(const Referable* owner, Callback listener) {
    m_Button->OnClick.Subscribe(owner, std::move(listener));
}

void TransparentBackgroundController::RemoveListeners() { m_Button->OnClick.Clear(); }

void TransparentBackgroundController::SetInteractibility(bool isInteractable) {
    m_Button->m_IsInteractable = isInteractable;
}

Sequence TransparentBackgroundController::FadeSequence(float targetAlpha, float duration) {
    // A fade-in starts from 0, a fade-out from the present alpha: if showing was interrupted at
    // 0.3, hiding goes on from 0.3 without a jump.
    const float startAlpha = targetAlpha != 0 ? 0 : m_Background->m_Color.a;
    m_Background->Object().SetActive(true);
    co_await Velmora::UI::SmoothFadeSequence(startAlpha, targetAlpha, duration,
                                             [this](float alpha) { SetAlpha(alpha); });
    SettleAt(targetAlpha);
}

void TransparentBackgroundController::SetAlpha(float alpha) {
    m_Background->m_Color = m_BackgroundColor.WithAlpha(alpha);
}

// An alpha of exactly 0 means hidden, and deactivates the image's object.
void TransparentBackgroundController::SettleAt(float alpha) {
    const bool isShown = alpha != 0;
    SetAlpha(alpha);
    m_Background->Object().SetActive(isShown);
    if (isShown && m_Button) SetInteractibility(true);
}
