#include "Game/SDKs/AdManager.h"
#include "SessionFixture.h"

namespace {

using ServicesTest = SessionFixture;

TEST_F(ServicesTest, AskingForAnAdThatIsNotLoadedTellsThePlayerAndLeavesTheOfferOpen) {
    Open({{.level = Second, .softCurrency = 0}});
    Lose();
    TapButton("ReviveAdButton");
    TapButton("CloseAd");
    TapButton("ReviveAdButton");
    WaitForText("Ad not ready");
    Play(3);
    TapButton("ReviveAdButton");
    WaitFor(State::Started);
}

TEST_F(ServicesTest, AnAdBreakHoldsTheGameUntilItsCardIsClosed) {
    Open({{.level = Second}});
    Scene::Find<Velmora::Core::AdManager>()->ForceInterstitialSequence(0);
    WaitForText("Ad break");
    EXPECT_FALSE(OnScreen::FindButton("HomeButton"));
    TapButton("CloseAd");
    TapButton("HomeButton");
}

}  // namespace
