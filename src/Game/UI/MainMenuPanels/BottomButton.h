// A tab of the main menu's bottom bar. The selected one cannot be pressed, stands taller and above the others, and
// shows its label and its highlight.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Motion/Curve.h"
#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIButton.h"

namespace Velmora::UI {

class BottomButton : public UIButton {
public:
    // A tab takes note of its place only when it is first opened.
    void OnCreated() override {}

    void Initialize(bool isSelected);
    void SetSelected(bool isSelected, bool setInstant = false);
    Sequence MoveYSequence(float yPos);

    // How much taller the highlight of the selected tab is.
    float m_SelectPositionYDiff = 60;
    float m_Duration = 0.2f;
    float m_DefaultBackgroundHeight = 250;
    Curve m_SelectCurve;
    Ref<Text> m_NameText;
    Ref<CanvasGroup> m_SelectedCanvas;
    Ref<UIRect> m_SelectedRect;
    Ref<Canvas> m_Canvas;

private:
    void SetSelectedAlpha(float targetAlpha, bool isInstant);
};

}  // namespace Velmora::UI
