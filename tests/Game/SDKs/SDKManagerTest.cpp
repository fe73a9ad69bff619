/*
 * Runs the start-up of the SDKs and the ad flows on local kits, whose answers a test can turn from
 * success to failure. Build wires the manager to an ad wrapper, an overlay and a backdrop, and
 * StartAndLoad takes it through both stages of the start and empties the journal. Kit reports and
 * the game's own events land in that same journal, so a test can check the order between them.
 * Time is played in steps on either side of a delay to show when something happens.
 */
#include "Engine/Canvas/Canvas.h"
#include "Game/SDKs/SDKManager.h"
#include "Kits/AdsLayer.h"
#include "Kits/Local/AdCard.h"
#include "Kits/Local/LocalAdMediation.h"
#include "Kits/Local/LocalAttribution.h"
#include "Support/JournalReader.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SDKManagerTest : public RuntimeTest {
protected:
    SDKManagerTest() { Build(); }

    // Kept apart from the constructor because one test builds everything a second time after a
    // restart. The mediation kit is handed in before the manager is made.
    void Build() {
        m_Mediation = Kits::HandIn<LocalAdMediation>();
        m_Sdks = Make<SDKManager>([&](SDKManager& sdks) {
            SceneObject& root = sdks.Object();
            sdks.m_SDKEventManager = root.Add<SDKEventManager>();
            sdks.m_AdManager = m_Ads = root.Add<AdManager>();
            m_Ads->m_TransparentBackgroundController = root.Add<TransparentBackgroundController>();
            m_Ads->m_TransparentBackgroundController->m_Background = m_Backdrop = root.AddChild("Dim").Add<Image>();
            m_Ads->m_AdBreakGroup = m_Overlay = root.AddChild("Overlay").Add<CanvasGroup>();
            // The overlay starts as it rests between breaks, clear and switched off, so a test can
            // tell when a break brings it up.
            m_Overlay->m_Alpha = 0;
            m_Overlay->Object().SetActive(false);
        });
        Hear(SDKManager::OnRVResulted, "result {} {}");
        Hear(AdManager::OnInterUIActivated, "break {}");
        Hear(AdManager::OnInterRewardCollected, "collected {}");
    }

    // Puts the game's own events among the reports, so that a test sees the order of all.
    void Hear(auto& event, const char* words) {
        // The format string is not a constant here, so fmt::runtime is needed, and the
        // placeholders are checked when the event is raised and not when this is compiled.
        event.Subscribe(m_Sdks.Get(), [words](const auto&... args) {
            KitJournal::Write("game", fmt::format(fmt::runtime(words), args...));
        });
    }

    // Three seconds cover both the start of mediation and the first loads. Taking the journal
    // drops those lines, so a test sees just what it causes itself.
    void StartAndLoad() {
        m_Sdks->Initialize();
        Play(3);
        m_Journal.Take();
    }

    Ref<LocalAdMediation> m_Mediation;
    Ref<SDKManager> m_Sdks;
    Ref<AdManager> m_Ads;
    Ref<Image> m_Backdrop;
    Ref<CanvasGroup> m_Overlay;
    JournalReader m_Journal;
};

// Loading ads before mediation is up leaves a note in the log and asks the kit for nothing. Once
// mediation is up, attribution starts first, then come the publisher's whitelists and its game
// start, and the three ads load last.
TEST_F(SDKManagerTest, TheSecondStageWaitsForTheMediationKit) {
    m_Sdks->Initialize();
    AdManager::LoadAds();
    EXPECT_THAT(m_Log.notes, ElementsAre("Failed to init MaxSDK"));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("secondary start"));
    Play(3);
    EXPECT_THAT(
        m_Journal.Take(),
        ElementsAre("attribution start environment=production log=info background=true",
                    "publisher whitelist_priority level=4", R"(publisher whitelist_countries countries=["br"])",
                    HasSubstr(R"(["ca"])"), HasSubstr(R"(["us"])"), HasSubstr(R"(["in"])"), HasSubstr(R"(["au"])"),
                    "publisher game_start", "publisher interstitial_loaded placement= network=local",
                    "publisher rewarded_loaded placement= network=local",
                    "publisher banner_loaded placement= network=local"));

    // The interstitial and the rewarded ad are still loaded and are not fetched again, so the
    // banner alone is reported.
    AdManager::LoadAds();
    Play(3);
    EXPECT_THAT(m_Journal.Take(), ElementsAre(HasSubstr("banner_loaded")));
    EXPECT_EQ(Scene::FindAll<Canvas>(true).size(), 1u) << "the second banner replaces the first";
}

// The exception is caught and logged, and the publisher's game start never appears, yet all three
// ads are still requested.
TEST_F(SDKManagerTest, AFailingAttributionKitCostsTheAnalyticsButNotTheAds) {
    struct BrokenAttribution : LocalAttribution {
        void Start(const AttributionSettings& /*settings*/) override { throw std::runtime_error("broken"); }
    };
    Kits::HandIn<BrokenAttribution>();
    Play(1);
    m_Mediation->m_Loading = Answer::Fails;
    m_Sdks->Initialize();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    // Ten seconds bring one failure line for each format, so a failed load is not reported over
    // and over.
    Play(10);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("secondary start", HasSubstr("interstitial_load_failed"),
                                              HasSubstr("rewarded_load_failed"), HasSubstr("banner_load_failed")));
}

TEST_F(SDKManagerTest, TheDeviceIdentifierIsKeptAndNeverLogged) {
    StartAndLoad();
    const std::string identifier = m_Mediation->UserId();
    EXPECT_EQ(identifier.size(), 32u);
    // The same 32 characters must come back after a restart, which means that the identifier was
    // stored and not made anew.
    Restart();
    Build();
    StartAndLoad();
    EXPECT_EQ(m_Mediation->UserId(), identifier);
    // The attribution token is held to the same rule as the identifier: neither may show up in the
    // journal or in the log's notes.
    for (const std::string& secret : {identifier, AdSettings::attributionAppToken}) {
        EXPECT_THAT(JournalReader().Take(), Not(Contains(HasSubstr(secret))));
        EXPECT_THAT(m_Log.notes, Not(Contains(HasSubstr(secret))));
    }
}

TEST_F(SDKManagerTest, ARewardedAdIsReportedAndThenReloadedWhetherItPaysOrFails) {
    StartAndLoad();
    Kits::Get<AdsLayer>().ShowRewarded(m_Sdks.Get(), "gift", {});
    Play(10);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("publisher rewarded_started placement=gift network=local",
                                              "publisher rewarded_collected placement=gift",
                                              "game result gift true", HasSubstr("rewarded_loaded")));
    // A rewarded ad that pays also moves the time of the last interstitial. The expected value is
    // the 3 seconds played in StartAndLoad plus the length of the ad card.
    const float paidAt = m_Ads->m_InterLastShownTime;
    EXPECT_NEAR(paidAt, 3 + AdCard::c_Duration, 0.1);

    // A failed showing must still give the game its answer and load the next ad, but it leaves the
    // interstitial's time alone.
    m_Mediation->m_Showing = Answer::Fails;
    m_Sdks->RVRequested("gift");
    Play(10);
    EXPECT_THAT(m_Journal.Take(), ElementsAre(HasSubstr("rewarded_show_failed placement=gift"),
                                              "game result gift false", HasSubstr("rewarded_loaded")));
    EXPECT_EQ(m_Ads->m_InterLastShownTime, paidAt);
}

// The wrapper component still exists and can be called through m_Ads, but the manager no longer
// knows it, so the start loads nothing. Asking for an ad that is not there is what sets off its
// load.
TEST_F(SDKManagerTest, WithoutAnAdWrapperAdsAreLoadedOnlyWhenOneIsMissed) {
    m_Sdks->m_AdManager = nullptr;
    StartAndLoad();
    EXPECT_FALSE(Kits::Get<AdsLayer>().ShowRewarded(m_Sdks.Get(), "gift", {}));
    m_Ads->ForceInterstitialSequence(0);
    Play(3);
    EXPECT_THAT(m_Journal.Take(), ElementsAre(HasSubstr("rewarded_show_failed"), "game result gift false",
                                              HasSubstr("interstitial_loaded"), HasSubstr("rewarded_loaded")));
}

TEST_F(SDKManagerTest, TheDelayedCorrectionMakesUpForALoadThatFailed) {
    m_Mediation->m_Loading = Answer::Fails;
    StartAndLoad();
    m_Mediation->m_Loading = Answer::Succeeds;
    m_Sdks->PostInitialize();
    // The correction starts its load 5 seconds after PostInitialize, so the ad arrives at 5
    // seconds plus the load time. The journal is read a tenth of a second before that moment and
    // again a tenth after it.
    Play(4.9 + LocalAdMediation::c_LoadTime);
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
    Play(0.2);
    EXPECT_THAT(m_Journal.Take(), ElementsAre(HasSubstr("rewarded_loaded")));
}

// Both endings must take the overlay and the backdrop down, or a failed ad would leave the game
// covered. Each ending also loads a new interstitial, which the second round needs.
TEST_F(SDKManagerTest, AnAdBreakStaysUpUntilItsInterstitialIsOverOrFails) {
    StartAndLoad();
    m_Ads->DisableAdInfo("", {});
    for (const auto& [showing, report] :
         {std::pair(Answer::Succeeds, "interstitial_started placement=interstitial"),
          std::pair(Answer::Fails, "interstitial_show_failed")}) {
        m_Mediation->m_Showing = showing;
        // The argument is a delay in seconds: nothing shows at 0.9, and at 2.6 the overlay is full
        // and the reward of 20 is collected, before the ad is reported.
        m_Ads->ForceInterstitialSequence(1);
        Play(0.9);
        EXPECT_FALSE(m_Overlay->IsRunning());
        Play(1.7);
        EXPECT_TRUE(m_Overlay->IsRunning() && m_Overlay->m_Alpha == 1 && m_Backdrop->IsRunning());
        EXPECT_THAT(m_Journal.Take(), ElementsAre("game break true", "game collected 20"));
        Play(10);
        EXPECT_FALSE(m_Overlay->IsRunning() || m_Backdrop->IsRunning());
        EXPECT_THAT(m_Journal.Take(),
                    ElementsAre(HasSubstr(report), "game break false", HasSubstr("interstitial_loaded")));
    }
}

// The fade begins at 1 whatever the alpha was, here 0.2. Halfway from 1 to 0.5 it stands at 0.75,
// and at 0.5 the overlay stays on.
TEST_F(SDKManagerTest, TheOverlayFadesTowardsAnAlphaFromFullAndOffOnlyAtNothing) {
    m_Overlay->m_Alpha = 0.2f;
    m_Ads->StartSequence(m_Ads->AdBreakFadeSequence(0.5f, 1));
    EXPECT_TRUE(m_Overlay->IsRunning());
    EXPECT_EQ(m_Overlay->m_Alpha, 1);
    Play(0.5);
    EXPECT_NEAR(m_Overlay->m_Alpha, 0.75f, 0.03f);
    Play(0.6);
    EXPECT_EQ(m_Overlay->m_Alpha, 0.5f);
    EXPECT_TRUE(m_Overlay->IsRunning());

    // With no duration the fade is over before StartSequence returns, and an alpha of 0 switches
    // the overlay off.
    m_Ads->StartSequence(m_Ads->AdBreakFadeSequence(0, 0));
    EXPECT_EQ(m_Overlay->m_Alpha, 0);
    EXPECT_FALSE(m_Overlay->IsRunning());
}

// The first call has to initialise the kit, so its activation comes within the next two frames.
// The second finds the kit ready and reports at once, without initialising it again.
TEST_F(SDKManagerTest, AnActivationIsReportedOnceTheSocialKitIsInitialised) {
    SDKManager::InitializeAdTracking({});
    EXPECT_THAT(m_Journal.Take(), ElementsAre("social initialize"));
    Frames(2);
    SDKManager::InitializeAdTracking({});
    EXPECT_THAT(m_Journal.Take(), ElementsAre("social activate_app", "social activate_app"));
}

}  // namespace
