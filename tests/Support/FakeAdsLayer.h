// An ads layer whose ads end when the test says so. Hand it in with Kits::HandIn<FakeAdsLayer>().
#pragma once

#include <vector>

#include "Kits/AdsLayer.h"

class FakeAdsLayer : public AdsLayer {
public:
    void SetRewardedAdUnit(const std::string& /*adUnit*/) override {}
    bool IsRewardedReady() const override { return isReady; }

    bool ShowRewarded(const Referable* /*owner*/, const std::string& placement, Callback onReward,
                      Callback onClose = {}) override {
        placements.push_back(placement);
        if (!isReady) return false;
        m_OnReward = std::move(onReward);
        m_OnClose = std::move(onClose);
        return true;
    }

    void WatchToTheEnd() {
        if (m_OnReward) m_OnReward();
        CloseEarly();
    }

    void CloseEarly() {
        m_OnReward = {};
        if (const Callback onClose = std::exchange(m_OnClose, {})) onClose();
    }

    bool isReady = true;
    // Of every request so far.
    std::vector<std::string> placements;

private:
    Callback m_OnReward;
    Callback m_OnClose;
};
