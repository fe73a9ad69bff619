// Starts the outside kits in their order, and wires the mediation kit's events to the ad wrapper and the reporter.
#pragma once

#include "Game/SDKs/AdManager.h"
#include "Game/SDKs/SDKEventManager.h"

namespace Velmora::Core {

class SDKManager : public Component {
public:
    // To be called once. Most of the start-up waits until the mediation kit is initialised.
    void Initialize();
    void PostInitialize();
    void RVRequested(const std::string& placementID);
    void InitiateGDPR(const MediationConfiguration& sdkConfiguration);

    static void InitializeByteBrew();
    static void InitializeAdTracking(const MediationConfiguration& sdkConfig);

    // Hooks that this game has no use for.
    void FirebaseInitialized(bool /*isSuccess*/) {}
    void StartInterstitialSequence(float /*additionalDelay*/) {}
    void ActivateUIAdElements(bool /*isActive*/) {}

    // The placement, and whether the ad paid out (true) or failed to show (false).
    static inline Event<const std::string&, bool> OnRVResulted;

    Ref<SDKEventManager> m_SDKEventManager;
    // Optional.
    Ref<AdManager> m_AdManager;

private:
    static void InitializeAdjust();
    static void InitializeTamselAnalytics();
    static void InitializeAdjustRevenueTracking();
    // No ad revenue is forwarded anywhere.
    static void OnAdRevenuePaidEvent(const std::string& /*adUnit*/, const AdInfo& /*adInfo*/) {}

    void InitCode();
    void SubscribeToAdEvents();
    void OnInterstitialHidden(const std::string& adUnit, const AdInfo& adInfo);
    void OnInterstitialDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo);
    void OnRVHidden(const std::string& adUnit, const AdInfo& adInfo);
    void OnRVDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo);
    void OnRVReceivedReward(const std::string& adUnit, const AdReward& reward, const AdInfo& adInfo);
    void RVResulted(const std::string& placementID, bool isSuccessfull);
};

}  // namespace Velmora::Core
