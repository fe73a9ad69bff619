// A drag hint that stands alone: a hand presses, drags and lifts over and over, and steps aside while the player
// touches the screen.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Engine/Motion/Curve.h"

class TutorialPanel : public Component {
public:
    // Takes world points, and replaces a hint that is showing.
    void StartTutorial(Vec3 from, Vec3 to);
    void StopTutorial();

    void OnCreated() override;

    Ref<UIRect> m_Hand;
    // Drags per second; a press or a lift is three times as quick.
    float m_Speed = 1;
    // The pause after each phase, in seconds.
    float m_Delay = 0.3f;
    // Of the raised hand; the pressed one has 1.
    float m_Scale = 1.2f;
    Curve m_MoveCurve;

private:
    // Both take screen points.
    Sequence StartStopSequence(Vec3 from, Vec3 to);
    Sequence HandDragSequence(Vec3 from, Vec3 to);
    Sequence ScaleSequence(float from, float to);

    SequenceHandle DragHandSequence;
    bool m_IsRunning = false;
};
