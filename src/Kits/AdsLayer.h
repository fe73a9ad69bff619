// The publisher's ads layer, through which every offer of a rewarded ad goes.
#pragma once

#include <string>

#include "Kits/Kit.h"

class AdsLayer : public Kit<AdsLayer> {
public:
    static std::unique_ptr<AdsLayer> MakeStandIn();

    // The ad unit that its rewarded ads come from; set once at start-up.
    virtual void SetRewardedAdUnit(const std::string& adUnit) = 0;

    virtual bool IsRewardedReady() const = 0;
    // True when an ad is on its way. `onReward` comes before `onClose`, if at all, and each at most once, whatever
    // the kit reports; a reward is always followed by its close. Neither comes when no ad is shown or the owner is
    // gone. A request made while an ad is on its way or showing is refused.
    virtual bool ShowRewarded(const Referable* owner, const std::string& placement, Callback onReward,
                              Callback onClose = {}) = 0;
};
