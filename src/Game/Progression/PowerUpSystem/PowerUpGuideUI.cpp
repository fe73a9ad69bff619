/*
 * Fades a canvas group in and out; the object is made active before the fade in and inactive only
 * when the fade out completes, so that both can be seen.
 */
#include "Game/Progression/PowerUpSystem/PowerUpGuideUI.h"

#include "Engine/Motion/Tweens.h"

namespace {

constexpr float c_FadeDuration = 0.5f;

}  // namespace

void PowerUpGuideUI::OpenPanel(bool /*isImmediate*/, Callback /*onOpened*/, float /*delay*/) {
    SetActive(true);
    FadeTo(1);
}

void PowerUpGuideUI::ClosePanel(bool /*isImmediate*/, Callback /*onClosed*/) {
    FadeTo(0).OnComplete([this] { SetActive(false); });
}

Tween PowerUpGuideUI::FadeTo(float alpha) {
    Tweens::Kill(*m_CanvasGroup);
    return Tweens::Field(this, *m_CanvasGroup, m_CanvasGroup->m_Alpha, alpha, c_FadeDuration);
}
