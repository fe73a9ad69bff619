/*
 * Shows the overlay, advances its clocks frame by frame, and hides it when they are over. With the
 * default durations, a fetch done after 1 s hides it at about 2 s, and none at about 4 s.
 */
#include "Game/UI/Loading/LoadingScene.h"

#include "Game/UI/Loading/LoadingProgress.h"

void LoadingScene::OnFirstFrame() {
    ActivateLoadingScene(true);
    OnSceneLoadStatusChange.Raise(true);
    StartSequence(LoadScene());
}

void LoadingScene::ActivateLoadingScene(bool isActive) {
    OnSceneLoadStatusChange.Raise(isActive);
    m_LoadingCanvas->Object().SetActive(isActive);
}

Sequence LoadingScene::LoadScene() {
    LoadingProgress progress(m_MinLoadingDuration, m_TimeOutDuration, m_FillImage);
    while (!progress.IsOver(m_RemoteFetchCompleted)) {
        co_await NextFrame();
        progress.Advance();
    }
    ActivateLoadingScene(false);
}
