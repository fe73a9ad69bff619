// A bar that fills once at start-up, under a caption whose dots advance with it.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Text/Text.h"

class LoadingBar : public Component {
public:
    void OnFirstFrame() override { StartSequence(LoadScene()); }

    // Optional.
    Ref<Image> m_FillImage;
    Ref<Text> m_LoadingText;
    // Ends the wait for the time-out early.
    bool m_RemoteFetchCompleted = false;
    float m_TimeOutDuration = 3;
    float m_MinLoadingDuration = 3;

private:
    Sequence LoadScene();
};
