/*
 * Slides a bar between its open and closed places and swaps the two buttons to match. Touches are
 * off from the start of a slide until its last step turns them on again. m_IsOpen holds the side
 * the bar is heading for, so an interrupted slide can be resumed.
 */
#include "Game/UI/SideButton.h"

#include "Engine/Motion/Ramps.h"
#include "Game/UI/ButtonFeedback.h"

namespace Velmora::UI {

// Being hidden ends a slide, which would leave the bar half-way and deaf to touches for good.
void SideButton::OnEnabled() {
    // A raycaster that is still off means that a slide never finished.
    if (!m_UIRaycaster->IsEnabled()) MoveBar();
}

void SideButton::OnFirstFrame() { Initialize(); }

void SideButton::Initialize() {
    m_OpenButton->AddListener(this, [this] { OpenSideButton(); });
    m_CloseButton->AddListener(this, [this] { CloseSideButton(); });
    // The bar starts open, with the same slide and feedback as a press.
    OpenSideButton();
    OnSliceSelected.Subscribe(this, &SideButton::CloseSideButton);
}

void SideButton::OpenSideButton() { Slide(true); }

void SideButton::CloseSideButton() { Slide(false); }

void SideButton::Slide(bool isOpening) {
    PlayButtonFeedback(Core::Haptics::MediumImpact);
    m_OpenButton->SetActive(!isOpening);
    m_CloseButton->SetActive(isOpening);
    m_UIRaycaster->SetEnabled(false);
    // Must be set before MoveBar, which picks its target from it.
    m_IsOpen = isOpening;
    MoveBar();
}

void SideButton::MoveBar() {
    const Vec2 target = m_IsOpen ? m_OpenTarget->AnchoredPosition() : Vec2(0);
    // A stopped slide never reaches its callback, so touches return only when the newest one ends.
    m_OpenCloseSequence.Stop();
    m_OpenCloseSequence = StartSequence(OpenCloseBar(target, 0, [this] { m_UIRaycaster->SetEnabled(true); }));
}

Sequence SideButton::OpenCloseBar(Vec2 targetAnchoredPos, float delay, Callback onComplete) {
    co_await Seconds(delay);
    // Read after the delay, so a resumed slide continues from where the bar stands, without a
    // jump.
    const Vec2 start = m_MovingBar->AnchoredPosition();
    co_await ProgressSequence(m_PanelOpenDuration, [&](float t) {
        m_MovingBar->SetAnchoredPosition(Lerp(start, targetAnchoredPos, Clamp01(m_PanelOpenCurve.Evaluate(t))));
    });
    // Lands exactly on the target even if the curve does not end at 1.
    m_MovingBar->SetAnchoredPosition(targetAnchoredPos);
    onComplete();
}

}  // namespace Velmora::UI
