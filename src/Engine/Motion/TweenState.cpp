#include "Engine/Motion/TweenState.h"

#include <cmath>
#include <utility>

#include "Engine/Scene/Log.h"

namespace {
// Frame times do not add up exactly; without this a tween of whole frames could last one frame more.
constexpr double c_ClockTolerance = 1e-5;
}  // namespace

TweenState::TweenState(const Referable* owner, const Referable* target, float duration, Begin begin)
    : m_Owner(owner),
      m_Target(target ? target : owner),
      m_Duration(std::max(duration, 0.0f)),
      m_Begin(std::move(begin)) {}

void TweenState::Advance(float delta, float unscaledDelta) {
    if (m_IsPaused || !IsAlive()) return;
    m_Elapsed += m_IsUnscaled ? unscaledDelta : delta;
    if (m_Elapsed + c_ClockTolerance < m_Delay) return;
    if (!Guarded("In a tween", [this] { IsOver() ? Finish() : Seek(); })) m_HasEnded = true;
}

void TweenState::Kill(bool complete) {
    // Showing the end value calls back, and the callback may ask for the end once more.
    if (complete && m_IsFinishing) return;
    if (complete && IsAlive() && m_Loops != c_Endless) Guarded("In a tween", [this] { Finish(); });
    m_HasEnded = true;
}

bool TweenState::IsOver() const {
    return m_Loops != c_Endless && m_Elapsed + c_ClockTolerance >= m_Delay + double{m_Duration} * m_Loops;
}

void TweenState::Seek() {
    if (m_Duration <= 0) return;
    const double played = std::max(m_Elapsed - m_Delay, 0.0);
    const int lap = static_cast<int>(played / m_Duration);
    if (lap != m_Lap) {
        // A chain's last steps must not be jumped over.
        if (!m_Steps.empty()) ShowLap(m_Duration);
        if (m_LoopType != LoopType::Yoyo) {
            for (const auto& step : m_Steps) step->m_ShownTime = -1;
        }
        m_Lap = lap;
    }
    ShowLap(static_cast<float>(std::fmod(played, m_Duration)));
}

void TweenState::Finish() {
    m_IsFinishing = true;
    m_Lap = m_Loops - 1;
    ShowLap(m_Duration);
    // Ended before the callback runs, so that the callback may kill its target's tweens and start others.
    if (!std::exchange(m_HasEnded, true) && m_OnComplete) m_OnComplete();
}

void TweenState::ShowLap(float time) {
    const bool isBackwards = m_LoopType == LoopType::Yoyo && m_Lap % 2 == 1;
    Show(isBackwards ? m_Duration - time : time,
         m_LoopType == LoopType::Incremental ? static_cast<float>(m_Lap) : 0);
}

void TweenState::Show(float time, float lap) {
    if (m_Begin) {
        if (!m_Apply) m_Apply = m_Begin();
        const float t = m_Duration > 0 ? time / m_Duration : 1;
        m_Apply(lap + (t >= 1 ? 1 : m_Curve ? m_Curve->Evaluate(t) : Eased(m_Ease, t)));
    }
    ShowSteps(time, lap);
    if (m_OnUpdate && !m_HasEnded) m_OnUpdate();
}

void TweenState::ShowSteps(float time, float lap) {
    float start = 0;
    for (const auto& step : m_Steps) {
        start += step->m_Delay;
        const float end = start + step->m_Duration;
        const bool isReached = time >= start || time >= m_Duration;
        const float stepTime = time >= end || time >= m_Duration ? step->m_Duration : std::max(time - start, 0.0f);
        start = end;

        if (m_HasEnded) return;
        if (!step->IsAlive() || (!isReached && step->m_ShownTime < 0) || stepTime == step->m_ShownTime) continue;
        step->m_ShownTime = stepTime;
        step->Show(stepTime, lap);
        if (stepTime == step->m_Duration && step->m_OnComplete) step->m_OnComplete();
    }
}
