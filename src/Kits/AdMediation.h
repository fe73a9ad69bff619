// The ad-mediation kit: it loads and shows ads by ad unit, and answers through its events on later frames. It
// starts by itself, and takes no request for an ad until it is initialised.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Kits/Kit.h"

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
enum class BannerPosition { BottomCenter };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

std::string_view NameOf(ConsentDialogState state);

struct MediationConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

struct AdInfo {
    std::string placement;
    std::string networkName;
};

struct AdError {
    int code = 0;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// What can happen to the ads of one format. The first argument is the ad unit.
struct AdEvents {
    using Notice = Event<const std::string&, const AdInfo&>;

    Notice OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;
    Notice OnDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> OnDisplayFailed;
    Notice OnExpanded;
    Notice OnClicked;
    Notice OnRevenuePaid;
    // Comes before OnHidden, if at all.
    Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;
    Notice OnHidden;
};

class AdMediation : public Kit<AdMediation> {
public:
    static std::unique_ptr<AdMediation> MakeStandIn();

    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // For interstitial and rewarded ads. Showing an ad uses it up, and showing one that is not ready fails.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    AdEvents& Events(AdFormat format) { return m_Events[static_cast<size_t>(format)]; }

    Event<const MediationConfiguration&> OnInitialized;

private:
    std::array<AdEvents, static_cast<size_t>(AdFormat::MediumRectangle) + 1> m_Events;
};
