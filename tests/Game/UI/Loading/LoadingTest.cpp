/*
 * Times the loading overlay and reads the loading bar while played time passes. The first test
 * measures how long the overlay's canvas keeps running, the second samples the bar's caption and
 * fill. They share just the canvas fixture.
 */
#include "Engine/Scene/Time.h"
#include "Game/UI/Loading/LoadingBar.h"
#include "Game/UI/Loading/LoadingScene.h"
#include "Support/CanvasTest.h"

namespace {

using LoadingTest = CanvasTest;

TEST_F(LoadingTest, TheOverlayStaysForItsBarAndThenForTheFetchOrItsTimeOut) {
    // Two seconds is the least the overlay stays: a time-out of 4 without a fetch gives 4, a
    // finished fetch cuts that to 2, and a time-out of 1 still gives 2.
    const struct {
        bool isFetched;
        float timeOut;
        double seconds;
    } cases[] = {{false, 4, 4}, {true, 4, 2}, {false, 1, 2}};

    for (const auto& [isFetched, timeOut, seconds] : cases) {
        auto& loading = Make<LoadingScene>();
        loading.m_LoadingCanvas = Make<Canvas>();
        loading.m_TimeOutDuration = timeOut;
        if (isFetched) loading.OnRemoteFetchCompleted(false);
        std::vector<bool> announced;
        LoadingScene::OnSceneLoadStatusChange.Subscribe(&loading, [&](bool shows) { announced.push_back(shows); });

        const double start = Time::Now();
        EXPECT_TRUE(PlayUntil([&] { return !loading.m_LoadingCanvas->IsRunning(); }));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.03);
        EXPECT_THAT(announced, testing::ElementsAre(true, true, false));
        // The event is static and the handler refers to this pass's vector, so it must go before
        // the vector does.
        LoadingScene::OnSceneLoadStatusChange.Unsubscribe(&loading);
    }
}

TEST_F(LoadingTest, TheBarsDotsAdvanceWithEachTenthAndStopWhenItIsFull) {
    auto& bar = Make<LoadingBar>();
    bar.m_FillImage = Put<Image>(m_Root);
    bar.m_LoadingText = Put<Text>(m_Root);
    // A tenth takes 0.3 seconds, so each caption is read halfway through its tenth, at 0.15, 0.45
    // and so on.
    for (const char* caption : {"Loading.", "Loading..", "Loading...", "Loading.", "Loading.."}) {
        Play(0.15);
        EXPECT_EQ(bar.m_LoadingText->GetText(), caption);
        Play(0.15);
    }
    // After 1.5 seconds the bar is half full, and with the time scale at zero it stays there.
    Time::SetScale(0);
    Play(1);
    EXPECT_NEAR(bar.m_FillImage->m_FillAmount, 0.5, 0.01);

    Time::SetScale(1);
    Play(1.6);
    const std::string last = bar.m_LoadingText->GetText();
    Play(0.4);
    EXPECT_EQ(bar.m_FillImage->m_FillAmount, 1);
    EXPECT_EQ(bar.m_LoadingText->GetText(), last);
}

}  // namespace
