#include "Kits/Local/LocalAdsLayer.h"

#include "Kits/AdMediation.h"

std::unique_ptr<AdsLayer> AdsLayer::MakeStandIn() { return std::make_unique<LocalAdsLayer>(); }

bool LocalAdsLayer::IsRewardedReady() const {
    return !m_Request && Kits::Get<AdMediation>().IsReady(AdFormat::Rewarded, m_AdUnit);
}

bool LocalAdsLayer::ShowRewarded(const Referable* owner, const std::string& placement, Callback onReward,
                                 Callback onClose) {
    if (m_Request) return false;
    const bool isReady = IsRewardedReady();
    if (isReady) {
        m_Request = {owner, std::move(onReward), std::move(onClose)};
        ListenToMediation();
    }
    // Asked also when nothing is ready, because it is the kit's failure that tells the player.
    Kits::Get<AdMediation>().Show(AdFormat::Rewarded, m_AdUnit, placement);
    return isReady;
}

// Subscribing anew puts the layer last, so the game's own handlers have reported by the time it calls back.
void LocalAdsLayer::ListenToMediation() {
    const auto listen = [this](auto& event, Callback handler) {
        event.Unsubscribe(this);
        event.Subscribe(this, [handler](const auto&...) { handler(); });
    };
    AdEvents& events = Kits::Get<AdMediation>().Events(AdFormat::Rewarded);
    listen(events.OnReceivedReward, [this] { Reward(); });
    listen(events.OnHidden, [this] { Close(); });
    listen(events.OnDisplayFailed, [this] { Fail(); });
}

void LocalAdsLayer::Reward() {
    if (!m_Request || !m_Request->owner || std::exchange(m_Request->isRewarded, true)) return;
    if (m_Request->onReward) m_Request->onReward();
}

// An ad that fails after it has paid is over all the same, and its owner, who may pay on the close, is told so.
void LocalAdsLayer::Fail() {
    if (m_Request && m_Request->isRewarded) return Close();
    m_Request.reset();
}

void LocalAdsLayer::Close() {
    const auto request = std::exchange(m_Request, {});
    if (request && request->owner && request->onClose) request->onClose();
}
