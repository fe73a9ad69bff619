/*
 * Starts the kits in order and connects the mediation kit's events to the reporter and the ad
 * manager. Initialize starts the secondary analytics at once, but attribution, the publisher's
 * analytics, ad loading and the event subscriptions wait in InitCode until mediation is
 * initialised. From then on, each interstitial or rewarded ad that closes or fails to display
 * leads to a request for the next. The outcome of a rewarded ad leaves through OnRVResulted.
 */
#include "Game/SDKs/SDKManager.h"

#include "Game/Effects/InGameMessage/InGameMessageManager.h"
#include "Game/SDKs/DeviceIdentifier.h"
#include "Kits/AdsLayer.h"
#include "Kits/AttributionKit.h"
#include "Kits/PublisherAnalytics.h"
#include "Kits/SecondaryAnalytics.h"
#include "Kits/SocialKit.h"

namespace Velmora::Core {
namespace {

constexpr int c_WhitelistPriority = 4;
constexpr std::array c_WhitelistedCountries{"br", "ca", "us", "in", "au"};

}  // namespace

void SDKManager::Initialize() {
    InitializeByteBrew();
    auto& mediation = Kits::Get<AdMediation>();
    // The kit may have finished starting before this runs, and then waiting for its event could
    // mean waiting for good. Either way InitCode is reached by one path only.
    if (mediation.IsInitialized()) {
        InitCode();
    } else {
        mediation.OnInitialized.Subscribe(this, [this](const MediationConfiguration&) { InitCode(); });
    }
    mediation.SetUserId(DeviceIdentifier());
    Kits::Get<AdsLayer>().SetRewardedAdUnit(AdSettings::RewardedAdUnit());
}

void SDKManager::InitCode() {
    Guarded("Starting attribution and analytics", [] {
        InitializeAdjust();
        InitializeTamselAnalytics();
        InitializeAdjustRevenueTracking();
    });
    // The ad manager is optional. Without one no ads are loaded here, but the events are still
    // subscribed.
    if (m_AdManager) Guarded("Loading ads", AdManager::LoadAds);
    SubscribeToAdEvents();
}

void SDKManager::InitializeByteBrew() { Kits::Get<SecondaryAnalytics>().Start(); }

void SDKManager::InitializeAdjust() {
    auto& attribution = Kits::Get<AttributionKit>();
    // The attribution kit gets a scene object of its own to live on, and is attached to it before
    // being started.
    attribution.AttachTo(SceneObject::Create("Adjust"));
    attribution.Start({.appToken = AdSettings::attributionAppToken,
                       .environment = AttributionSettings::Environment::Production,
                       .logLevel = LogLevel::Info,
                       .sendsInBackground = true});
}

void SDKManager::InitializeTamselAnalytics() {
    auto& publisher = Kits::Get<PublisherAnalytics>();
    // The priority and the countries are set before the game start is reported.
    publisher.SetWhitelistPriority(c_WhitelistPriority);
    for (const char* country : c_WhitelistedCountries) publisher.WhitelistCountries({country});
    publisher.ReportGameStart();
}

void SDKManager::InitializeAdjustRevenueTracking() {
    auto& mediation = Kits::Get<AdMediation>();
    // Revenue is followed for medium rectangles too, a format that SubscribeToAdEvents leaves out.
    // The subscriptions are tied to the kit itself, since the handler needs no instance of this
    // manager.
    for (AdFormat format :
         {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner, AdFormat::MediumRectangle}) {
        mediation.Events(format).OnRevenuePaid.Subscribe(&mediation, OnAdRevenuePaidEvent);
    }
}

void SDKManager::SubscribeToAdEvents() {
    auto& mediation = Kits::Get<AdMediation>();
    AdEvents& interstitial = mediation.Events(AdFormat::Interstitial);
    AdEvents& rewarded = mediation.Events(AdFormat::Rewarded);
    AdEvents& banner = mediation.Events(AdFormat::Banner);
    // Dereferenced without a test, unlike the ad manager, so the event manager must be set before
    // mediation is initialised.
    SDKEventManager* reporter = &*m_SDKEventManager;

    for (AdEvents* ads : {&interstitial, &rewarded, &banner}) {
        ads->OnLoaded.Subscribe(reporter, &SDKEventManager::OnAdLoaded);
    }
    for (AdEvents* ads : {&interstitial, &rewarded, &banner}) {
        ads->OnLoadFailed.Subscribe(reporter, &SDKEventManager::OnAdLoadFail);
    }
    interstitial.OnDisplayed.Subscribe(reporter, &SDKEventManager::OnAdDisplayed);
    rewarded.OnDisplayed.Subscribe(reporter, &SDKEventManager::OnAdDisplayed);
    // For a banner the expanded event takes the place of the displayed one.
    banner.OnExpanded.Subscribe(reporter, &SDKEventManager::OnAdDisplayed);
    // Closing and failing to display come to this manager rather than straight to the reporter,
    // because a new ad must be loaded as well.
    interstitial.OnHidden.Subscribe(this, &SDKManager::OnInterstitialHidden);
    rewarded.OnHidden.Subscribe(this, &SDKManager::OnRVHidden);
    interstitial.OnDisplayFailed.Subscribe(this, &SDKManager::OnInterstitialDisplayFailed);
    rewarded.OnDisplayFailed.Subscribe(this, &SDKManager::OnRVDisplayFailed);
    rewarded.OnClicked.Subscribe(reporter, &SDKEventManager::OnAdClicked);
    rewarded.OnReceivedReward.Subscribe(reporter, &SDKEventManager::OnReceivedReward);
    rewarded.OnReceivedReward.Subscribe(this, &SDKManager::OnRVReceivedReward);
}

void SDKManager::PostInitialize() {
    if (m_AdManager) m_AdManager->Initialize();
}

void SDKManager::RVRequested(const std::string& placementID) {
    if (m_AdManager) m_AdManager->ShowRV(placementID);
}

void SDKManager::InitiateGDPR(const MediationConfiguration& sdkConfiguration) {
    Log::Info("MaxSDK init Complete.  Consent Dialog State = {}", NameOf(sdkConfiguration.consentDialogState));
}

void SDKManager::InitializeAdTracking(const MediationConfiguration& /*sdkConfig*/) {
    auto& social = Kits::Get<SocialKit>();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // Activation has to follow initialisation, so it waits in the callback when the kit is not
        // up yet.
        social.Initialize(&social, [&social] { social.ActivateApp(); });
    }
}

void SDKManager::OnInterstitialHidden(const std::string& /*adUnit*/, const AdInfo& adInfo) {
    // The overlay of an ad break comes down once its ad is gone. Loading is static, so the next
    // interstitial is requested even without an ad manager.
    if (m_AdManager) m_AdManager->DisableAdInfo(adInfo.placement, adInfo);
    AdManager::LoadInterstitialAd();
}

void SDKManager::OnInterstitialDisplayFailed(const std::string& adUnit, const AdError& errorInfo,
                                             const AdInfo& adInfo) {
    m_SDKEventManager->OnAdDisplayFailed(adUnit, errorInfo, adInfo);
    AdManager::LoadInterstitialAd();
    // A failed ad never reaches OnInterstitialHidden, so the overlay must be taken down here too,
    // or it would stay over the game.
    if (m_AdManager) m_AdManager->DisableAdInfo(adInfo.placement, adInfo);
}

void SDKManager::OnRVHidden(const std::string& /*adUnit*/, const AdInfo& /*adInfo*/) {
    // Only the next ad is requested here. The result comes from OnRVReceivedReward or
    // OnRVDisplayFailed, so closing an ad does not by itself count as success or failure.
    AdManager::LoadRewardedAd();
}

void SDKManager::OnRVDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo) {
    InGameMessageManager::ShowMessage(AdManager::c_NotReadyMessage);
    AdManager::LoadRewardedAd();
    m_SDKEventManager->OnAdDisplayFailed(adUnit, errorInfo, adInfo);
    // Whoever asked for the ad still gets an answer, here a failure with the ad's placement.
    RVResulted(adInfo.placement, false);
}

void SDKManager::OnRVReceivedReward(const std::string& /*adUnit*/, const AdReward& /*reward*/,
                                    const AdInfo& adInfo) {
    RVResulted(adInfo.placement, true);
}

void SDKManager::RVResulted(const std::string& placementID, bool isSuccessfull) {
    // Listeners hear of the result first. The ad manager then restarts its interstitial timer if
    // the ad succeeded.
    OnRVResulted.Raise(placementID, isSuccessfull);
    if (m_AdManager) m_AdManager->RVResulted(placementID, isSuccessfull);
}

}  // namespace Velmora::Core
