// Stands in for the publisher's analytics package: each call becomes a line of the journal.
#pragma once

#include "Kits/PublisherAnalytics.h"

// Keeps no state between calls, so they may come in any order and as often as the caller likes;
// repeated reports are written again, not merged.
class LocalPublisherAnalytics : public PublisherAnalytics {
public:
    void SetWhitelistPriority(int level) override;
    void WhitelistCountries(const std::vector<std::string>& countryCodes) override;
    void ReportGameStart() override;
    void ReportMission(MissionEvent event, const MissionReport& report) override;
    void ReportLevel(LevelEvent event, const LevelReport& report) override;
    void ReportPowerUpUsed(const PowerUpReport& report) override;
    void ReportSoftCurrency(int balance) override;
    void ReportUIInteraction(const std::string& action, const std::string& uiName) override;
    void ReportCohort(const std::string& experiment, const std::string& cohort) override;
    // Format and event together make the name of the line, so a new value in either enum needs a
    // name in the tables of the source file.
    void ReportAd(AdFormat format, AdEvent event, const AdReport& report) override;
};
