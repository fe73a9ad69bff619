// Stands in for the publisher's ads layer. It goes through the mediation kit, so that the kit's events, and the
// reports and reloads that hang on them, happen as for any other ad.
#pragma once

#include <optional>

#include "Kits/AdsLayer.h"

class LocalAdsLayer : public AdsLayer {
public:
    void SetRewardedAdUnit(const std::string& adUnit) override { m_AdUnit = adUnit; }
    bool IsRewardedReady() const override;
    bool ShowRewarded(const Referable* owner, const std::string& placement, Callback onReward,
                      Callback onClose = {}) override;

private:
    struct Request {
        Ref<const Referable> owner;
        Callback onReward;
        Callback onClose;
        bool isRewarded = false;
    };

    void ListenToMediation();
    void Reward();
    void Close();
    void Fail();

    std::string m_AdUnit;
    std::optional<Request> m_Request;
};
