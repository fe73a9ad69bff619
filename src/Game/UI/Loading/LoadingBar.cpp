/*
 * Advances the bar once a frame until the loading clocks are over, changing the caption along the
 * way.
 */
#include "Game/UI/Loading/LoadingBar.h"

#include "Game/UI/Loading/LoadingProgress.h"

namespace {

constexpr std::array c_Captions{"Loading.", "Loading..", "Loading..."};
// The share of the bar from one caption to the next.
constexpr float c_DotStep = 0.1f;

}  // namespace

Sequence LoadingBar::LoadScene() {
    LoadingProgress progress(m_MinLoadingDuration, m_TimeOutDuration, m_FillImage);
    size_t dotCount = 0;
    while (!progress.IsOver(m_RemoteFetchCompleted)) {
        co_await NextFrame();
        progress.Advance();
        // Captions change at 0, 0.1, 0.2 and so on; at 0.3 the count is 3, which wraps round to
        // the first.
        if (progress.Load() >= c_DotStep * static_cast<float>(dotCount)) {
            m_LoadingText->SetText(c_Captions[dotCount++ % c_Captions.size()]);
        }
    }
}
