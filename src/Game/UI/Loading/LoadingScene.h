// The overlay that covers the game at start-up: until its bar is full, and then until a remote fetch has completed
// or has timed out.
#pragma once

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Image.h"

class LoadingScene : public Component {
public:
    // A fetch that has failed ends the wait as well.
    void OnRemoteFetchCompleted(bool /*hasSucceeded*/) { m_RemoteFetchCompleted = true; }

    void OnFirstFrame() override;

    // True when the overlay shows, which is announced twice; false when it hides.
    static inline Event<bool> OnSceneLoadStatusChange;
    // Nothing raises it.
    static inline Event<float> OnSceneLoadProgress;

    // Optional.
    Ref<Image> m_FillImage;
    Ref<Canvas> m_LoadingCanvas;
    float m_TimeOutDuration = 4;
    float m_MinLoadingDuration = 2;

private:
    void ActivateLoadingScene(bool isActive);
    Sequence LoadScene();

    bool m_RemoteFetchCompleted = false;
};
