// The publisher's analytics package. What a report leaves empty is not sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Kits/AdMediation.h"

enum class MissionEvent { Started, Completed, Failed, Step, Abandoned };
enum class LevelEvent { Started, Abandoned };
enum class AdEvent { Loaded, LoadFailed, Started, Shown, ShowFailed, Clicked, Ended, Collected };

struct MissionReport {
    bool isTutorial = false;
    std::string type;
    std::string name;
    std::string id;
    // Empty means not given, which differs from 0: a score of 0 is still reported.
    std::optional<int> score;
    std::optional<int> attempt;
};

struct LevelReport {
    int level = 0;
    int attempt = 0;
    std::string missionType;
    std::string missionName;
    bool isTutorial = false;
};

struct PowerUpReport {
    std::string missionId;
    std::string missionType;
    int attempt = 0;
    std::string name;
};

// Each field can be left empty on its own, so one type serves all ad events; a report with none
// set is valid.
struct AdReport {
    std::optional<std::string> placement;
    std::optional<std::string> network;
    std::optional<int> failureReason;
};

class PublisherAnalytics : public Kit<PublisherAnalytics> {
public:
    static std::unique_ptr<PublisherAnalytics> MakeStandIn();

    virtual void SetWhitelistPriority(int level) = 0;
    virtual void WhitelistCountries(const std::vector<std::string>& countryCodes) = 0;

    virtual void ReportGameStart() = 0;
    virtual void ReportMission(MissionEvent event, const MissionReport& report) = 0;
    virtual void ReportLevel(LevelEvent event, const LevelReport& report) = 0;
    virtual void ReportPowerUpUsed(const PowerUpReport& report) = 0;
    virtual void ReportSoftCurrency(int balance) = 0;
    virtual void ReportUIInteraction(const std::string& action, const std::string& uiName) = 0;
    virtual void ReportCohort(const std::string& experiment, const std::string& cohort) = 0;
    virtual void ReportAd(AdFormat format, AdEvent event, const AdReport& report) = 0;
};
