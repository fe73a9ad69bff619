/*
 * Checks how the game deals with rewarded ads and ad breaks when the ad kit is not ready, repeats
 * its reports or covers the screen. The tests lose a battle to be offered a revive or call the ad
 * manager directly, and then read the state of the game, its texts and the analytics journal.
 */
#include "Game/SDKs/AdManager.h"
#include "Kits/AdMediation.h"
#include "SessionFixture.h"

namespace {

using ServicesTest = SessionFixture;

// The first ad is closed early and earns nothing, and the next is not loaded yet. After 3 s the
// same button must still work, and that ad revives.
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

TEST_F(ServicesTest, ARevivePaysOnceForItsAdWhateverTheKitReports) {
    // Raises an event of the kit directly, so that a test can repeat or combine reports as it
    // likes.
    const auto report = [](auto member, const auto&... args) {
        (Kits::Get<AdMediation>().Events(AdFormat::Rewarded).*member)
            .Raise(Velmora::Core::AdSettings::RewardedAdUnit(), args...);
    };
    const AdInfo info{"rv_revive_extra_slots", "local"};
    const Callback endings[] = {
        [&] {
            report(&AdEvents::OnReceivedReward, AdReward{}, info);
            report(&AdEvents::OnReceivedReward, AdReward{}, info);
            report(&AdEvents::OnHidden, info);
            report(&AdEvents::OnHidden, info);
        },
        [&] {
            report(&AdEvents::OnReceivedReward, AdReward{}, info);
            report(&AdEvents::OnDisplayFailed, AdError{}, info);
        },
    };
    for (int ending = 0; ending < 2; ++ending) {
        Open({{.level = Second, .softCurrency = 0}});
        // The journal keeps the entries of earlier runs, so only the difference belongs to this
        // one.
        const int revivesBefore = CountReports("LevelReviveUsed");
        Lose();
        TapButton("ReviveAdButton");
        Play(1);
        endings[ending]();
        WaitFor(State::Started);
        // Leaves time for a second payment to show itself.
        Play(5);
        EXPECT_EQ(CountReports("LevelReviveUsed") - revivesBefore, 1) << ending;
    }
}

TEST_F(ServicesTest, AnAdAskedForWhileNoneIsReadySaysSoOnce) {
    Open({{.level = Second}});
    auto& ads = *Scene::Find<Velmora::Core::AdManager>();
    ads.ShowRV("gift");
    TapButton("CloseAd");
    ads.ShowRV("gift");
    int toasts = 0;
    for (int frame = 0, shown = 0; frame < 300; ++frame) {
        Frames();
        const auto now = static_cast<int>(std::ranges::count(OnScreen::Texts(), "Ad not ready"));
        // Adds only rises in the number of messages on the screen: counts of 0, 1, 1, 0 over four
        // frames make one toast, not two.
        toasts += std::max(now - std::exchange(shown, now), 0);
    }
    EXPECT_EQ(toasts, 1);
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
