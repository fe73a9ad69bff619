// An icon that rises and lights up while it is selected.
#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Motion/Curve.h"

namespace Velmora::UI {

class UIIcon : public Component {
public:
    void OnCreated() override;

    // Takes the icon's present height as its resting one.
    void Initialize(bool isSelected);
    void SetSelected(bool isSelected, bool setInstant);
    // Moves this component's own object, not the icon.
    Sequence MoveYSequence(float yPos);

    float m_SelectPositionYDiff = 60;
    float m_Duration = 0.2f;
    Curve m_SelectCurve;
    Ref<SceneObject> m_Icon;
    Ref<CanvasGroup> m_BackgroundSelected;

private:
    // On the screen.
    float RestingY() const;

    // Within the icon's parent, so that it still holds when the window has been resized.
    float m_InitialPositionY = 0;
};

}  // namespace Velmora::UI
