/*
 * Runs the local ad mediation beneath the ads layer and records, in order, what both report. Kit
 * events and the callbacks of a request go into one list, so a test can check which came first.
 * Most tests load an ad, request it and play on until the answers have arrived. Others raise the
 * kit's events by hand or use the clock and the banner directly.
 */
#include <functional>

#include "Engine/Canvas/Canvas.h"
#include "Kits/Local/AdCard.h"
#include "Kits/Local/KitClock.h"
#include "Kits/Local/LocalAdMediation.h"
#include "Kits/Local/LocalAdsLayer.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LocalAdsTest : public RuntimeTest {
protected:
    LocalAdsTest() {
        m_Layer.SetRewardedAdUnit("unit");
        AdEvents& events = m_Mediation.Events(AdFormat::Rewarded);
        Hear(events.OnLoaded, "loaded");
        Hear(events.OnLoadFailed, "load failed");
        Hear(events.OnDisplayed, "displayed");
        Hear(events.OnDisplayFailed, "display failed");
        Hear(events.OnReceivedReward, "received");
        Hear(events.OnHidden, "hidden");
    }

    void Hear(auto& event, const char* name) {
        // The events carry different arguments, so the handler takes any number of them and
        // records just the name.
        event.Subscribe(&m_Owner, [this, name](const auto&...) { m_Heard.push_back(name); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    void LoadAd() {
        // A load before the mediation has started would fail, so this waits first. A failed
        // assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(PlayUntil([&] { return m_Mediation.IsInitialized(); }));
        m_Mediation.Load(AdFormat::Rewarded, "unit");
        ASSERT_TRUE(PlayUntil([&] { return m_Layer.IsRewardedReady(); }));
        m_Heard.clear();
    }

    // The result tells whether the request was taken; the two callbacks add "reward" and "close"
    // to the list, beside the kit's own names.
    bool Request(const Referable* owner) {
        return m_Layer.ShowRewarded(
            owner, "place", [this] { m_Heard.push_back("reward"); }, [this] { m_Heard.push_back("close"); });
    }

    // Members are initialised in this order, so the mediation is handed in before the layer is
    // fetched.
    LocalAdMediation& m_Mediation = Kits::HandIn<LocalAdMediation>();
    AdsLayer& m_Layer = Kits::Get<AdsLayer>();
    Referable m_Owner;
    std::vector<std::string> m_Heard;
};

TEST_F(LocalAdsTest, NothingLoadsBeforeTheStartAndEveryAnswerComesLater) {
    m_Mediation.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(Request(&m_Owner));
    // Both calls are bound to fail, yet nothing is heard until time has passed.
    EXPECT_THAT(m_Heard, IsEmpty());
    Play(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("load failed", "display failed"));

    m_Mediation.Load(AdFormat::Rewarded, "unit");
    // A second load while the first is under way adds no second answer.
    m_Mediation.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(m_Layer.IsRewardedReady());
    Play(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded"));
}

TEST_F(LocalAdsTest, ACardWatchedToTheEndRewardsOnceHoweverOftenItIsAskedFor) {
    LoadAd();
    EXPECT_TRUE(Request(&m_Owner));
    EXPECT_FALSE(Request(&m_Owner));
    // The next ad may load while the card is still up, but the layer does not call it ready until
    // the open request has closed.
    m_Mediation.Load(AdFormat::Rewarded, "unit");
    Play(2);
    EXPECT_FALSE(m_Layer.IsRewardedReady()) << "a request is open";
    EXPECT_FALSE(Request(&m_Owner));
    // Asking the mediation directly, past the layer, must not put up a second card either.
    m_Mediation.Show(AdFormat::Rewarded, "unit", "place");
    Frames(2);
    EXPECT_EQ(Scene::FindAll<AdCard>().size(), 1u);
    EXPECT_NE(Canvas::HitTest({5, 5}), nullptr);

    Play(10);
    // The kit's event comes before the layer's callback in both pairs, and the reward before the
    // close.
    EXPECT_THAT(m_Heard, ElementsAre("displayed", "loaded", "received", "reward", "hidden", "close"));
    EXPECT_EQ(Canvas::HitTest({5, 5}), nullptr);
}

TEST_F(LocalAdsTest, ACardClosedEarlyOnlyClosesAndIsUsedUp) {
    LoadAd();
    Request(&m_Owner);
    TapButton("CloseAd");
    Play(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "hidden", "close"));
    EXPECT_FALSE(m_Layer.IsRewardedReady());
}

TEST_F(LocalAdsTest, NeitherAFailureNorAnOwnerThatIsGoneIsCalledBack) {
    LoadAd();
    // The request gets neither callback when the showing fails; the kit's event is its only trace.
    m_Mediation.m_Showing = Answer::Fails;
    Request(&m_Owner);
    Play(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("display failed"));

    LoadAd();
    m_Mediation.m_Showing = Answer::Succeeds;
    // The temporary owner is destroyed at the end of this statement, while the request is open.
    // The kit still reports to m_Owner, but the request's own callbacks are dropped.
    EXPECT_TRUE(Request(std::make_unique<Referable>().get()));
    Play(10);
    EXPECT_THAT(TakeHeard(), ElementsAre("displayed", "received", "hidden"));
}

TEST_F(LocalAdsTest, ALateAnswerForAnOwnerThatIsGoneIsDropped) {
    auto gone = std::make_unique<Referable>();
    KitClock::After(gone.get(), 1, [this] { m_Heard.push_back("gone"); });
    KitClock::After(&m_Owner, 1, [this] { m_Heard.push_back("here"); });
    gone.reset();
    Play(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("here"));
}

TEST_F(LocalAdsTest, ARequestPaysOnceAndClosesAfterItsRewardWhateverTheKitReports) {
    AdEvents& events = m_Mediation.Events(AdFormat::Rewarded);
    const AdInfo info{"place", "local"};
    const auto reward = [&] { events.OnReceivedReward.Raise("unit", {}, info); };
    const auto hide = [&] { events.OnHidden.Raise("unit", info); };
    const auto fail = [&] { events.OnDisplayFailed.Raise("unit", {}, info); };
    struct Case {
        std::vector<std::function<void()>> reports;
        std::vector<std::string> answers;
    };
    // A repeated reward pays once, and a reward after the close pays nothing. A failure ends a
    // request without callbacks if it comes first, but after a reward the close still follows.
    for (const auto& [reports, answers] : {
             Case{{reward, reward, hide, reward, hide}, {"reward", "close"}},
             Case{{hide, reward}, {"close"}},
             Case{{reward, fail, hide}, {"reward", "close"}},
             Case{{fail, reward, hide}, {}},
         }) {
        LoadAd();
        // The kit takes the request and leaves the rest to the reports below.
        m_Mediation.m_Showing = Answer::Never;
        ASSERT_TRUE(Request(&m_Owner));
        Frames(2);
        for (const auto& report : reports) report();
        // The kit's events are recorded as well, so they are removed to leave the request's two
        // callbacks.
        std::erase_if(m_Heard, [](const std::string& heard) { return heard != "reward" && heard != "close"; });
        EXPECT_EQ(TakeHeard(), answers) << reports.size();
        m_Mediation.m_Showing = Answer::Succeeds;
    }
    // With no request open, the same reports reach the kit's listeners and call nobody back.
    reward();
    hide();
    EXPECT_THAT(TakeHeard(), ElementsAre("received", "hidden"));
}

TEST_F(LocalAdsTest, TheBannerShowsOnceLoadedAndKeepsToItsStrip) {
    Play(1);
    m_Mediation.CreateBanner("banner", BannerPosition::BottomCenter);
    m_Mediation.ShowBanner("banner");
    Frames();
    EXPECT_EQ(Canvas::HitTest({270, 30}), nullptr);
    Play(2);
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(720, 960)}) {
        m_Runtime->SetScreenSize(size);
        Frames(2);
        // The point is halfway across and 3% up, such as (270, 28.8) on a screen of 540 by 960,
        // where the strip may reach up to 57.6.
        const SceneObject* strip = Canvas::HitTest(Vec2(size) * Vec2(0.5f, 0.03f));
        ASSERT_NE(strip, nullptr);
        EXPECT_LE(strip->Require<UIRect>().ScreenBounds().max.y, 0.06 * size.y);
    }
    m_Mediation.HideBanner("banner");
    // The last size was 720 by 960, so x 360 is the middle. Hiding works without a frame in
    // between.
    EXPECT_EQ(Canvas::HitTest({360, 30}), nullptr);
}

}  // namespace
