/*
 * Compares the target with its starting place every frame until it is displaced, then shows the
 * mark for as long as the target is unstruck, bobbing above it.
 */
#include "Scenes/Shooter/WaitingMark.h"

#include <cmath>

#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Time.h"

namespace {

// A target that has moved further than this, or tipped further from upright, has been knocked.
constexpr float c_Moved = 0.5f;
constexpr float c_UprightCosine = 0.8f;
constexpr float c_PopSeconds = 0.25f;
constexpr float c_BobHeight = 0.12f;
constexpr float c_BobsPerSecond = 1.4f;

}  // namespace

bool WaitingMark::IsDisplaced() const {
    // The y of the turned up vector is the cosine of the tilt, so 0.8 allows about 37 degrees.
    return glm::distance(Object().Position(), m_Place) > c_Moved ||
           (Object().Rotation() * c_Up).y < c_UprightCosine;
}

void WaitingMark::OnFrame() {
    if (!m_IsDisplaced) m_IsDisplaced = IsDisplaced();
    const bool isShown = m_IsDisplaced && !m_Target->IsStruck();
    // Acting only on a change starts the pop once, not anew each frame.
    if (isShown != m_Mark->IsActive()) {
        m_Mark->SetActive(isShown);
        if (isShown) {
            m_Mark->SetLocalScale(0);
            Tweens::Scale(this, *m_Mark, 1, c_PopSeconds).SetEase(Ease::OutBack);
        }
    }
    if (!isShown) return;
    const float bob = std::sin(static_cast<float>(Time::Now()) * c_BobsPerSecond * 2 * c_Pi);
    m_Mark->SetPosition(Object().Position() + c_Up * (m_Height + bob * c_BobHeight));
}
