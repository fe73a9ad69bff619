/*
 * Passes the game's ad requests to the mediation kit and runs the ad break around an interstitial.
 * A break goes from ForceInterstitialSequence through InterstitialSequence, which raises the
 * overlay, hands out a reward and then shows the ad. The overlay stays up until DisableAdInfo is
 * called once the ad has closed or failed. Loading and banner calls are static and need no
 * instance, while the timer and the fade belong to the component.
 */
#include "Game/SDKs/AdManager.h"

#include "Engine/Scene/Time.h"
#include "Game/UI/Base/Transitions.h"

namespace Velmora::Core {
namespace {

constexpr float c_CorrectionDelay = 5;
constexpr float c_FadeDuration = 0.25f;
constexpr float c_BreakRewardDelay = 0.2f;
constexpr float c_BreakReadingTime = 1.5f;
constexpr int c_BreakReward = 20;

AdMediation& Mediation() { return Kits::Get<AdMediation>(); }

}  // namespace

void AdManager::LoadAds() {
    if (!Mediation().IsInitialized()) {
        Log::Info("Failed to init MaxSDK");
        return;
    }
    LoadInterstitialAd();
    LoadRewardedAd();
    loadBannerAd();
}

void AdManager::LoadInterstitialAd() { Mediation().Load(AdFormat::Interstitial, AdSettings::InterstitialAdUnit()); }

void AdManager::LoadRewardedAd() { Mediation().Load(AdFormat::Rewarded, AdSettings::RewardedAdUnit()); }

void AdManager::loadBannerAd() {
    // LoadAds and GDPRClosed both come here, so a banner made earlier in the run is destroyed
    // before another is created for the same unit.
    if (std::exchange(*isBannerCreated, false)) Mediation().DestroyBanner(AdSettings::BannerAdUnit());
    Mediation().CreateBanner(AdSettings::BannerAdUnit(), BannerPosition::BottomCenter);
    *isBannerCreated = true;
    Mediation().ShowBanner(AdSettings::BannerAdUnit());
}

void AdManager::GDPRClosed() {
    loadBannerAd();
    LoadInterstitialAd();
    LoadRewardedAd();
}

void AdManager::Initialize() {
    ResetInterstitialTimer();
    StartSequence(DelayedAdCorrections());
}

Sequence AdManager::DelayedAdCorrections() {
    // Asks for a rewarded ad once more after 5 seconds, whatever became of the first request.
    co_await Seconds(c_CorrectionDelay);
    LoadRewardedAd();
}

bool AdManager::IsInitialized() const { return Mediation().IsInitialized(); }

void AdManager::HideBanner() { Mediation().HideBanner(AdSettings::BannerAdUnit()); }

// With none ready the kit fails to show one, and that failure tells the player (SDKManager::OnRVDisplayFailed).
void AdManager::ShowRV(const std::string& placement) {
    Mediation().Show(AdFormat::Rewarded, AdSettings::RewardedAdUnit(), placement);
}

void AdManager::RVResulted(const std::string& /*placementID*/, bool isSuccessfull) {
    // A rewarded ad watched to its reward also restarts the interstitial timer; a failed one
    // leaves it alone.
    if (isSuccessfull) ResetInterstitialTimer();
}

void AdManager::ResetInterstitialTimer() { m_InterLastShownTime = static_cast<float>(Time::Now()); }

void AdManager::ForceInterstitialSequence(float additionalDelay) {
    // With nothing to show, the timer keeps its value and no break starts, so the caller has to
    // ask again later.
    if (!Mediation().IsReady(AdFormat::Interstitial, AdSettings::InterstitialAdUnit())) {
        LoadInterstitialAd();
        return;
    }
    ResetInterstitialTimer();
    StartSequence(InterstitialSequence(additionalDelay));
}

Sequence AdManager::InterstitialSequence(float additionalDelay) {
    co_await Seconds(additionalDelay);
    ShowAdBreak(true);
    co_await Seconds(c_BreakRewardDelay);
    // The reward is raised before the ad is shown, so it does not depend on the ad succeeding. The
    // reading time then leaves the overlay up for 1.5 seconds.
    OnInterRewardCollected.Raise(c_BreakReward);
    co_await Seconds(c_BreakReadingTime);
    ShowInterstitial();
}

void AdManager::ShowInterstitial() {
    Mediation().Show(AdFormat::Interstitial, AdSettings::InterstitialAdUnit(), "interstitial");
}

void AdManager::DisableAdInfo(const std::string& /*placement*/, const AdInfo& /*adInfo*/) {
    // An interstitial can end with no overlay up, and then there is nothing to take down or
    // announce.
    if (m_AdBreakGroup->IsRunning() || m_AdBreakGroup->m_Alpha == 1) ShowAdBreak(false);
}

void AdManager::ShowAdBreak(bool isShown) {
    OnInterUIActivated.Raise(isShown);
    m_TransparentBackgroundController->SetTransparentBackground(isShown, c_FadeDuration, false, true);
    // Only one fade may run, or two sequences would write the same alpha. Hiding takes no time,
    // unlike showing.
    m_FadeSequence.Stop();
    m_FadeSequence = StartSequence(isShown ? AdBreakFadeSequence(1, c_FadeDuration) : AdBreakFadeSequence(0, 0));
}

Sequence AdManager::AdBreakFadeSequence(float targetAlpha, float duration) {
    m_AdBreakGroup->Object().SetActive(true);
    const float startAlpha = targetAlpha != 0 ? 1 : m_AdBreakGroup->m_Alpha;
    co_await UI::SmoothFadeSequence(startAlpha, targetAlpha, duration,
                                    [this](float alpha) { m_AdBreakGroup->m_Alpha = alpha; });
    // The group is switched off only after the alpha has reached 0, and every fade switches it on
    // again at its start.
    if (targetAlpha == 0) m_AdBreakGroup->Object().SetActive(false);
}

}  // namespace Velmora::Core
