/*
 * Turns each report into one journal line under the kit name "publisher". Enum values become event
 * names through the tables below, and optional values without content are left out. The details
 * are ordered JSON, so the order in which a method adds its keys is the order in the line.
 */
#include "Kits/Local/LocalPublisherAnalytics.h"

#include "Kits/Local/KitJournal.h"

namespace {

using Entry = KitJournal::Entry;

// Each table is indexed by the enum's number, so its names must stand in the order of the enum:
// MissionEvent::Step is 3 and gives "mission_step".
constexpr std::array c_MissionEvents{"mission_started", "mission_completed", "mission_failed", "mission_step",
                                     "mission_abandoned"};
constexpr std::array c_LevelEvents{"level_started", "level_abandoned"};
constexpr std::array c_AdFormats{"interstitial", "rewarded", "banner", "medium_rectangle"};
constexpr std::array c_AdEvents{"loaded",      "load_failed", "started", "shown",
                                "show_failed", "clicked",     "ended",   "collected"};

// An enum value added without a name in its table makes at() throw std::out_of_range instead of
// reading past the end.
const char* NameIn(const auto& names, auto value) { return names.at(static_cast<size_t>(value)); }

void PutIfGiven(Entry& entry, const char* key, const auto& value) {
    // This asks whether there is a value, not whether it is zero: a score of 0 is written, an
    // empty score is not.
    if (value) entry[key] = *value;
}

void Write(std::string_view event, const Entry& details = Entry::object()) {
    // The journal merges the details over its own "kit" and "event" keys, so a detail must not use
    // either name or it would replace it.
    KitJournal::Write("publisher", event, details);
}

}  // namespace

std::unique_ptr<PublisherAnalytics> PublisherAnalytics::MakeStandIn() {
    return std::make_unique<LocalPublisherAnalytics>();
}

void LocalPublisherAnalytics::SetWhitelistPriority(int level) { Write("whitelist_priority", {{"level", level}}); }

void LocalPublisherAnalytics::WhitelistCountries(const std::vector<std::string>& countryCodes) {
    Write("whitelist_countries", {{"countries", countryCodes}});
}

void LocalPublisherAnalytics::ReportGameStart() { Write("game_start"); }

void LocalPublisherAnalytics::ReportMission(MissionEvent event, const MissionReport& report) {
    Entry details{{"tutorial", report.isTutorial}, {"type", report.type}, {"name", report.name}, {"id", report.id}};
    PutIfGiven(details, "score", report.score);
    PutIfGiven(details, "attempt", report.attempt);
    Write(NameIn(c_MissionEvents, event), details);
}

// In the order in which the package takes them: a start names its mission's type first and tells whether it is
// the tutorial; an abandoned level names its mission first.
void LocalPublisherAnalytics::ReportLevel(LevelEvent event, const LevelReport& report) {
    // An abandoned level gives level, attempt, name, type, and no "tutorial" key at all.
    Entry details{{"level", report.level}, {"attempt", report.attempt}};
    if (event == LevelEvent::Started) {
        details["type"] = report.missionType;
        details["name"] = report.missionName;
        details["tutorial"] = report.isTutorial;
    } else {
        details["name"] = report.missionName;
        details["type"] = report.missionType;
    }
    Write(NameIn(c_LevelEvents, event), details);
}

void LocalPublisherAnalytics::ReportPowerUpUsed(const PowerUpReport& report) {
    // The id and the type are those of the mission, while the name is that of the power-up.
    Write("power_up_used", {{"id", report.missionId},
                            {"type", report.missionType},
                            {"attempt", report.attempt},
                            {"name", report.name}});
}

void LocalPublisherAnalytics::ReportSoftCurrency(int balance) { Write("soft_currency", {{"balance", balance}}); }

void LocalPublisherAnalytics::ReportUIInteraction(const std::string& action, const std::string& uiName) {
    Write("ui_interaction", {{"action", action}, {"name", uiName}});
}

void LocalPublisherAnalytics::ReportCohort(const std::string& experiment, const std::string& cohort) {
    Write("cohort", {{"experiment", experiment}, {"cohort", cohort}});
}

// In the order in which the package takes them: a failed load names its placement last, every other report first.
void LocalPublisherAnalytics::ReportAd(AdFormat format, AdEvent event, const AdReport& report) {
    const bool isLoadFailure = event == AdEvent::LoadFailed;
    Entry details = Entry::object();
    // The placement is added in one of two places, never both. With all three values given, a
    // failed load reads network, reason, placement, and a failed show reads placement, network,
    // reason.
    if (!isLoadFailure) PutIfGiven(details, "placement", report.placement);
    PutIfGiven(details, "network", report.network);
    PutIfGiven(details, "reason", report.failureReason);
    if (isLoadFailure) PutIfGiven(details, "placement", report.placement);
    // The event name joins both tables: a rewarded ad with AdEvent::ShowFailed gives
    // "rewarded_show_failed".
    Write(fmt::format("{}_{}", NameIn(c_AdFormats, format), NameIn(c_AdEvents, event)), details);
}
