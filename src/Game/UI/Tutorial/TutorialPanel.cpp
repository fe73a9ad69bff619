#include "Game/UI/Tutorial/TutorialPanel.h"

#include "Engine/Input/Input.h"
#include "Engine/Motion/Ramps.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace {
constexpr float c_PressSpeedFactor = 3;
}  // namespace

void TutorialPanel::OnCreated() { Object().SetActive(false); }

void TutorialPanel::StartTutorial(Vec3 from, Vec3 to) {
    m_Hand->Object().SetActive(false);
    Object().SetActive(true);
    m_IsRunning = false;
    StopAllSequences();
    StartSequence(StartStopSequence(Camera::Main()->WorldToScreen(from), Camera::Main()->WorldToScreen(to)));
}

void TutorialPanel::StopTutorial() {
    m_IsRunning = false;
    m_Hand->Object().SetActive(false);
    Object().SetActive(false);
}

Sequence TutorialPanel::StartStopSequence(Vec3 from, Vec3 to) {
    while (true) {
        if (m_IsRunning && Input::IsPointerHeld()) {
            m_IsRunning = false;
            DragHandSequence.Pause();
            m_Hand->Object().SetActive(false);
        } else if (!m_IsRunning && !Input::IsPointerHeld()) {
            m_IsRunning = true;
            if (DragHandSequence.IsRunning()) {
                DragHandSequence.Resume();
            } else {
                DragHandSequence = StartSequence(HandDragSequence(from, to));
            }
        }
        co_await NextFrame();
    }
}

Sequence TutorialPanel::HandDragSequence(Vec3 from, Vec3 to) {
    while (m_IsRunning) {
        m_Hand->Object().SetPosition(from);
        m_Hand->Object().SetActive(true);
        co_await ScaleSequence(m_Scale, 1);
        co_await Seconds(m_Delay);

        co_await RampSequence(m_Speed, [&](float t) {
            m_Hand->Object().SetPosition(Lerp(from, to, Clamp01(m_MoveCurve.Evaluate(t))));
        });
        co_await Seconds(m_Delay);

        co_await ScaleSequence(1, m_Scale);
        m_Hand->Object().SetActive(false);
        co_await Seconds(m_Delay);
    }
}

Sequence TutorialPanel::ScaleSequence(float from, float to) {
    return RampSequence(m_Speed * c_PressSpeedFactor,
                        [=, this](float t) { m_Hand->Object().SetLocalScale(Lerp(from, to, Clamp01(t))); });
}
