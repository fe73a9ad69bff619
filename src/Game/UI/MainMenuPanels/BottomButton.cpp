/*
 * Switches a tab between its selected and normal looks: height, label, highlight, sorting order
 * and whether it can be tapped. Tapping and sorting change at once, while the height and the
 * highlight are animated unless the change is instant.
 */
#include "Game/UI/MainMenuPanels/BottomButton.h"

#include "Engine/Motion/Tweens.h"
#include "Game/UI/Base/Transitions.h"

namespace Velmora::UI {
namespace {

constexpr int c_SortingOrder = 300;
constexpr int c_SelectedSortingOrder = 301;

}  // namespace

void BottomButton::Initialize(bool isSelected) { SetSelected(isSelected, true); }

void BottomButton::SetSelected(bool isSelected, bool setInstant) {
    // The end of an earlier deselection would hide the label and the highlight of a tab that is selected again.
    Tweens::Kill(*m_SelectedRect);
    Tweens::Kill(*m_SelectedCanvas);

    // The selected tab can't be tapped again.
    SetInteractibility(!isSelected);
    // One above the normal order, so the taller selected tab is drawn over its neighbours.
    m_Canvas->m_SortingOrder = isSelected ? c_SelectedSortingOrder : c_SortingOrder;

    const float height = m_DefaultBackgroundHeight + (isSelected ? m_SelectPositionYDiff : 0);
    const auto settle = [this, isSelected, height] {
        m_NameText->Object().SetActive(isSelected);
        m_SelectedRect->SetHeight(height);
    };
    if (setInstant) {
        settle();
    } else {
        // The label appears as growth starts, but on deselection it stays until settle runs at the
        // end.
        if (isSelected) m_NameText->Object().SetActive(true);
        const auto get = [this] { return m_SelectedRect->Size().y; };
        const auto set = [this](float value) { m_SelectedRect->SetHeight(value); };
        Tweens::Value(this, *m_SelectedRect, get, set, height, m_Duration).OnComplete(settle);
    }
    SetSelectedAlpha(isSelected ? 1 : 0, setInstant);
}

void BottomButton::SetSelectedAlpha(float targetAlpha, bool isInstant) {
    CanvasGroup& highlight = *m_SelectedCanvas;
    // The exact comparisons with 1 and 0 hold because SetSelected passes just these two values.
    if (targetAlpha == 1) highlight.Object().SetActive(true);
    // The fade goes on from the present alpha. An instant change uses the same tween with a
    // duration of 0, so hiding still goes through its completion.
    Tweens::Field(this, highlight, highlight.m_Alpha, targetAlpha, isInstant ? 0 : m_Duration)
        .OnComplete([this, targetAlpha] {
            if (targetAlpha == 0) m_SelectedCanvas->Object().SetActive(false);
        });
}

Sequence BottomButton::MoveYSequence(float yPos) {
    return VerticalMoveSequence(Object(), yPos, m_Duration, m_SelectCurve);
}

}  // namespace Velmora::UI
