/*
 * Keeps a stock state for each pair of format and ad unit, which a load takes from None through
 * Loading to Ready and a show takes back to None. Full-screen ads share one place, m_OnScreen,
 * held from Show until the card closes or the display falls through. Banners draw on the same
 * stock, and a strip is active while it is both wanted and ready. Answers go through KitClock, so
 * a caller gets no event before its own call has returned.
 */
#include "Kits/Local/LocalAdMediation.h"

#include "Kits/Local/KitClock.h"
#include "Kits/Local/Placeholders.h"

namespace {

constexpr const char* c_Network = "local";

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeStandIn() { return std::make_unique<LocalAdMediation>(); }

LocalAdMediation::LocalAdMediation() {
    KitClock::After(this, c_StartTime, [this] { FinishStart(); });
}

void LocalAdMediation::FinishStart() {
    // Fails and Never come to the same here: no event is raised, and later loads are answered with
    // NotInitialized.
    if (m_Starting != Answer::Succeeds) return;
    m_IsInitialized = true;
    OnInitialized.Raise({ConsentDialogState::DoesNotApply});
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnit) {
    const Ad ad{format, adUnit};
    // Looking up a new ad enters it as None, so its first load passes. A load for an ad already
    // Loading or Ready ends here without an event.
    if (m_Stock[ad] != Stock::None) return;
    if (!m_IsInitialized) {
        // The stock stays None, so the same ad can be asked for again once the kit has started.
        KitClock::After(this, 0, [this, ad] { Events(ad.first).OnLoadFailed.Raise(ad.second, {NotInitialized}); });
        return;
    }
    m_Stock[ad] = Stock::Loading;
    KitClock::After(this, c_LoadTime, [this, ad] { FinishLoad(ad); });
}

void LocalAdMediation::FinishLoad(const Ad& ad) {
    // A banner may have been destroyed in the meantime.
    if (m_Stock[ad] != Stock::Loading) return;
    // Never also puts the stock back to None, but raises neither event below. The state is settled
    // before the events, so a handler may ask IsReady or load again at once.
    m_Stock[ad] = m_Loading == Answer::Succeeds ? Stock::Ready : Stock::None;
    RefreshBanners();
    const auto& [format, adUnit] = ad;
    if (m_Loading == Answer::Succeeds) Events(format).OnLoaded.Raise(adUnit, {"", c_Network});
    if (m_Loading == Answer::Fails) Events(format).OnLoadFailed.Raise(adUnit, {NoFill});
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnit) const {
    const auto stock = m_Stock.find({format, adUnit});
    return stock != m_Stock.end() && stock->second == Stock::Ready;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    const Ad ad{format, adUnit};
    const AdInfo info{placement, c_Network};
    // The order of the checks picks the error: while one ad is up, a different one gets
    // AnotherAdShows even if it is not ready either.
    if (m_OnScreen == ad) return;
    if (m_OnScreen) return FailToDisplay(ad, info, AnotherAdShows);
    if (!IsReady(format, adUnit)) return FailToDisplay(ad, info, NotReady);

    // The ad is spent and the screen taken before the card exists, so a second Show in the same
    // frame meets the checks above.
    m_Stock[ad] = Stock::None;
    m_OnScreen = ad;
    KitClock::After(this, 0, [this, ad, info] { Display(ad, info); });
}

void LocalAdMediation::Display(const Ad& ad, const AdInfo& info) {
    if (m_Showing != Answer::Succeeds) {
        // The screen is freed for Never too, though no event follows, and the spent ad has to be
        // loaded again.
        m_OnScreen.reset();
        if (m_Showing == Answer::Fails) FailToDisplay(ad, info, CouldNotDisplay);
        return;
    }

    AdEvents& events = Events(ad.first);
    const bool isRewarded = ad.first == AdFormat::Rewarded;
    AdCard& card = Placeholders::MakeCard(isRewarded);
    if (isRewarded) {
        card.OnWatched.Subscribe(this, [&events, ad, info] { events.OnReceivedReward.Raise(ad.second, {}, info); });
    }
    card.OnClosed.Subscribe(this, [this, &events, ad, info] {
        // Freed before the event, so that a handler of OnHidden can show the next ad.
        m_OnScreen.reset();
        events.OnHidden.Raise(ad.second, info);
    });
    events.OnDisplayed.Raise(ad.second, info);
}

void LocalAdMediation::FailToDisplay(const Ad& ad, const AdInfo& info, Error error) {
    KitClock::After(this, 0,
                    [this, ad, info, error] { Events(ad.first).OnDisplayFailed.Raise(ad.second, {error}, info); });
}

void LocalAdMediation::CreateBanner(const std::string& adUnit, BannerPosition /*position*/) {
    if (m_Banners.contains(adUnit)) return;
    // A new banner is not wanted yet, so the refresh below hides its strip until ShowBanner is
    // called and the ad is loaded.
    m_Banners[adUnit].strip = Placeholders::MakeBanner();
    RefreshBanners();
    Load(AdFormat::Banner, adUnit);
}

void LocalAdMediation::ShowBanner(const std::string& adUnit) { SetBannerWanted(adUnit, true); }

void LocalAdMediation::HideBanner(const std::string& adUnit) { SetBannerWanted(adUnit, false); }

void LocalAdMediation::DestroyBanner(const std::string& adUnit) {
    if (const auto banner = m_Banners.extract(adUnit)) banner.mapped().strip->Destroy();
    // A load still under way then finds None in FinishLoad and ends without an event.
    m_Stock.erase({AdFormat::Banner, adUnit});
}

void LocalAdMediation::SetBannerWanted(const std::string& adUnit, bool isWanted) {
    if (const auto banner = m_Banners.find(adUnit); banner != m_Banners.end()) banner->second.isWanted = isWanted;
    RefreshBanners();
}

void LocalAdMediation::RefreshBanners() {
    for (const auto& [adUnit, banner] : m_Banners) {
        banner.strip->SetActive(banner.isWanted && IsReady(AdFormat::Banner, adUnit));
    }
}
