// The game's thin layer over the ad-mediation kit: loading, the banner, rewarded ads, and the ad break that dims
// the screen before an interstitial. The game's own flow starts no ad break.
#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scene/PerRun.h"
#include "Game/SDKs/AdSettings.h"
#include "Game/UI/Base/TransparentBackgroundController.h"
#include "Kits/AdMediation.h"

namespace Velmora::Core {

class AdManager : public Component {
public:
    static constexpr const char* c_NotReadyMessage = "Ad not ready";

    // Loads nothing, and does not try again, when the kit is not initialised.
    static void LoadAds();
    static void LoadInterstitialAd();
    static void LoadRewardedAd();
    static std::array<std::string, 4> AdUnitIDs() { return AdSettings::AdUnitIDs(); }

    void Initialize();
    bool IsInitialized() const;
    void HideBanner();
    void ShowRV(const std::string& placement);
    void RVResulted(const std::string& placementID, bool isSuccessfull);
    void ResetInterstitialTimer();

    // Starts an ad break; with no interstitial ready, loads one instead.
    void ForceInterstitialSequence(float additionalDelay);
    // Takes the ad break's overlay down, if it is up.
    void DisableAdInfo(const std::string& placement, const AdInfo& adInfo);
    Sequence AdBreakFadeSequence(float targetAlpha, float duration);

    // Hooks that this game has no use for.
    void PreInitialize() {}
    void StartInterstitialSequence(float /*additionalDelay*/) {}

    static inline Event<bool> OnInterUIActivated;
    static inline Event<int> OnInterRewardCollected;

    Ref<TransparentBackgroundController> m_TransparentBackgroundController;
    Ref<CanvasGroup> m_AdBreakGroup;
    // For pacing interstitials, in seconds of game time.
    float m_InterLastShownTime = 0;
    float m_InterstitialInterval = 120;

private:
    static void loadBannerAd();
    static void ShowInterstitial();

    void GDPRClosed();
    Sequence DelayedAdCorrections();
    Sequence InterstitialSequence(float additionalDelay);
    void ShowAdBreak(bool isShown);

    static inline PerRun<bool> isBannerCreated;

    SequenceHandle m_FadeSequence;
};

}  // namespace Velmora::Core
