// The identifiers of the game's ad and attribution accounts. All are made up: a publisher puts the real ones here.
// The game uses the Android values on every platform.
#pragma once

#include <array>
#include <string>

#include "Engine/Scene/Component.h"

namespace Velmora::Core {

// Holds the account identifiers as constants and picks the ones in use through its accessors.
// Callers such as AdManager and SDKEventManager go through the accessors, so the choice between
// the Android and iOS values is made here alone. Nothing here changes at run time, and the
// references returned stay valid for the whole run.
class AdSettings : public Component {
public:
    // The rewarded, interstitial and banner units must differ from one another. SDKEventManager
    // tells an ad's format by comparing its unit with these, and the first match wins.
    static inline const std::string rewardedAdUnitIdAndroid = "2df24d4c7cd07bca";
    static inline const std::string rewardedAdUnitIdIos = "017967c89c2a3502";
    static inline const std::string interstitialAdUnitIdAndroid = "6796d49a4732296c";
    static inline const std::string interstitialAdUnitIdIos = "33b5ceefd49fe711";
    static inline const std::string bannerAdUnitIdAndroid = "80dd702498d78e04";
    static inline const std::string bannerAdUnitIdIos = "96227bf461769e68";
    static inline const std::string crossPromoAdUnitIdAndroid = "0";
    static inline const std::string crossPromoAdUnitIdIos = "0";

    // Of the secondary ad network, which no kit is given yet.
    static inline const std::string m_AmazonAppId_Android = "1ca71441-a96a-4bb7-9345-ac6f16226b85";
    static inline const std::string m_BannerUUID_Android = "750f0851-f43d-4097-9b74-ad6d5e554185";
    static inline const std::string m_InterUUID_Android = "96164e54-34c4-4cd9-b17e-646d9a5409e3";
    static inline const std::string m_RewardedUUID_Android = "d4d42537-b17b-4c01-bac3-afaaeba2e1cf";
    static inline const std::string m_AmazonAppId_iOS = "25c9bd57-4d2f-4a42-99bd-b37733e58cf9";
    static inline const std::string m_BannerUUID_iOS = "f12d2306-90da-4395-be86-b630901688da";
    static inline const std::string m_InterUUID_iOS = "29a19988-05d4-49f3-8415-52c9792c23d9";
    static inline const std::string m_RewardedUUID_iOS = "07061d93-cd77-46da-be61-9b75d42ca689";

    // Handed to the attribution kit when SDKManager starts it.
    static inline const std::string attributionAppToken = "p3ll0r4nx7q2";

    // To use another platform's unit, change what the accessor returns. Loading, showing and
    // reporting then stay in step, since they all ask here.
    static const std::string& InterstitialAdUnit() { return interstitialAdUnitIdAndroid; }
    static const std::string& RewardedAdUnit() { return rewardedAdUnitIdAndroid; }
    static const std::string& BannerAdUnit() { return bannerAdUnitIdAndroid; }
    static const std::string& CrossPromoAdUnit() { return crossPromoAdUnitIdAndroid; }
    static const std::string& AmazonAppID() { return m_AmazonAppId_Android; }
    static const std::string& AmazonBannerUuidAndroid() { return m_BannerUUID_Android; }
    static const std::string& AmazonInterUuidAndroid() { return m_InterUUID_Android; }
    static const std::string& AmazonRewardedUuidAndroid() { return m_RewardedUUID_Android; }

    // The order is interstitial, rewarded, banner, cross-promotion. The array holds copies, so
    // changing it leaves the constants as they are.
    static std::array<std::string, 4> AdUnitIDs() {
        return {InterstitialAdUnit(), RewardedAdUnit(), BannerAdUnit(), CrossPromoAdUnit()};
    }
};

}  // namespace Velmora::Core
