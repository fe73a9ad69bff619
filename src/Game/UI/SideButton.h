// A side bar that slides open and closed with two buttons. It starts open, and takes no touches while it moves.
#pragma once

#include "Engine/Canvas/CanvasRaycaster.h"
#include "Engine/Motion/Curve.h"
#include "Game/UI/Base/UIButton.h"

namespace Velmora::UI {

class SideButton : public Component {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;

    void Initialize();
    void OpenSideButton();
    void CloseSideButton();

    // Raising it closes every side bar.
    static inline Event<> OnSliceSelected;

    Ref<UIButton> m_OpenButton;
    Ref<UIButton> m_CloseButton;
    Ref<CanvasRaycaster> m_UIRaycaster;
    // Closed at the anchored position (0, 0), open at that of the target.
    Ref<UIRect> m_MovingBar;
    Ref<UIRect> m_OpenTarget;
    float m_PanelOpenDuration = 0.3f;
    Curve m_PanelOpenCurve;

private:
    void Slide(bool isOpening);
    void MoveBar();
    Sequence OpenCloseBar(Vec2 targetAnchoredPos, float delay, Callback onComplete);

    SequenceHandle m_OpenCloseSequence;
    bool m_IsOpen = true;
};

}  // namespace Velmora::UI
