// Stands in for the ad-mediation kit, with placeholder cards for ads. It takes its time as a real one does.
#pragma once

#include <map>
#include <optional>

#include "Kits/AdMediation.h"
#include "Kits/Local/Answer.h"

class LocalAdMediation : public AdMediation {
public:
    static constexpr float c_StartTime = 0.5f;
    static constexpr float c_LoadTime = 1.5f;

    enum Error { NoFill = 1, NotInitialized, NotReady, AnotherAdShows, CouldNotDisplay };

    LocalAdMediation();

    bool IsInitialized() const override { return m_IsInitialized; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    // Asking again for the ad that is on its way or showing does nothing.
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void DestroyBanner(const std::string& adUnit) override;

    const std::string& UserId() const { return m_UserId; }

    // Each is read when the answer is due.
    Answer m_Starting = Answer::Succeeds;
    Answer m_Loading = Answer::Succeeds;
    Answer m_Showing = Answer::Succeeds;

private:
    enum class Stock { None, Loading, Ready };
    using Ad = std::pair<AdFormat, std::string>;

    struct Banner {
        Ref<SceneObject> strip;
        bool isWanted = false;
    };

    void FinishStart();
    void FinishLoad(const Ad& ad);
    void Display(const Ad& ad, const AdInfo& info);
    void FailToDisplay(const Ad& ad, const AdInfo& info, Error error);
    void SetBannerWanted(const std::string& adUnit, bool isWanted);
    void RefreshBanners();

    std::map<Ad, Stock> m_Stock;
    std::map<std::string, Banner> m_Banners;
    std::optional<Ad> m_OnScreen;
    std::string m_UserId;
    bool m_IsInitialized = false;
};
