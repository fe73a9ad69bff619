/*
 * Adds each frame's share of the two durations to the two clocks.
 */
#include "Game/UI/Loading/LoadingProgress.h"

#include "Engine/Scene/Time.h"

namespace {

// A frame of 0.02 s is 0.005 of 4 s. A duration of zero or less is over in one frame, which also
// avoids dividing by zero.
float FrameShareOf(float duration) { return duration > 0 ? Time::Delta() / duration : 1; }

}  // namespace

LoadingProgress::LoadingProgress(float loadDuration, float timeOutDuration, Ref<Image> bar)
    : m_LoadDuration(loadDuration), m_TimeOutDuration(timeOutDuration), m_Bar(bar) {}

void LoadingProgress::Advance() {
    m_TimeOut += FrameShareOf(m_TimeOutDuration);
    m_Load += FrameShareOf(m_LoadDuration);
    if (m_Bar) m_Bar->m_FillAmount = Clamp01(m_Load);
}
