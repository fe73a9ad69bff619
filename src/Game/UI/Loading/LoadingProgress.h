// The two clocks of a loading overlay, each counted in shares of its duration: the bar's and the time-out's.
#pragma once

#include "Engine/Canvas/Image.h"

class LoadingProgress {
public:
    // The bar may be empty.
    LoadingProgress(float loadDuration, float timeOutDuration, Ref<Image> bar);

    // Counts this frame's game time, and shows it on the bar.
    void Advance();
    // Goes on beyond 1 while the time-out is awaited.
    float Load() const { return m_Load; }
    bool IsOver(bool isFetchCompleted) const { return m_Load >= 1 && (m_TimeOut >= 1 || isFetchCompleted); }

private:
    float m_LoadDuration;
    float m_TimeOutDuration;
    Ref<Image> m_Bar;
    float m_Load = 0;
    float m_TimeOut = 0;
};
