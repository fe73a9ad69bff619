/*
 * Translates game and ad events into the forms of the publisher's kit and the secondary kit. Most
 * game events go to both, the secondary one taking its parameters as a single text, while ad
 * events go to the publisher alone. The reports that start a level, mission or tutorial step pass
 * through WhenInitialized, which holds them until the mediation kit is ready. Ad events first have
 * their unit turned into a format by FormatOf.
 */
#include "Game/SDKs/SDKEventManager.h"

#include "Game/SDKs/AdSettings.h"
#include "Kits/PublisherAnalytics.h"
#include "Kits/SecondaryAnalytics.h"

namespace Velmora::Core {
namespace {

PublisherAnalytics& Publisher() { return Kits::Get<PublisherAnalytics>(); }

// The parameters are formatted into one string of name=value pairs, each closed by a semicolon.
// Level 12 at 340 seconds becomes "LevelNum=12;TimeInApp=340;". The format string is checked
// against the arguments when compiling.
template <class... Args>
void ReportToSecondary(const std::string& name, fmt::format_string<Args...> parameters, Args&&... args) {
    Kits::Get<SecondaryAnalytics>().ReportEvent(name, fmt::format(parameters, std::forward<Args>(args)...));
}

void ReportLevelAndTime(const std::string& name, int level, int playtime) {
    ReportToSecondary(name, "LevelNum={0};TimeInApp={1};", level, playtime);
}

void ReportLevelCoinsAndTime(const std::string& name, int level, int currency, int playtime) {
    ReportToSecondary(name, "LevelNum={0};Currency={1};TimeInApp={2};", level, currency, playtime);
}

// The level number becomes the mission's id. The name stays "level" unless the caller gives
// another, as LevelStep does with "revive".
MissionReport LevelMission(int level, std::optional<int> score, int attempt, bool isTutorial,
                           std::string name = "level") {
    return {isTutorial, "level", std::move(name), std::to_string(level), score, attempt};
}

// Mission steps carry a fixed score of 1 and no attempt number; the type tells completed from
// claimed.
void ReportMissionStep(std::string type, const std::string& name, int index) {
    Publisher().ReportMission(MissionEvent::Step,
                              {.type = std::move(type), .name = name, .id = std::to_string(index), .score = 1});
}

// Gives no format for a unit outside these three, which includes the cross-promotion unit. Callers
// must handle the empty result.
std::optional<AdFormat> FormatOf(const std::string& adUnit) {
    if (adUnit == AdSettings::InterstitialAdUnit()) return AdFormat::Interstitial;
    if (adUnit == AdSettings::RewardedAdUnit()) return AdFormat::Rewarded;
    if (adUnit == AdSettings::BannerAdUnit()) return AdFormat::Banner;
    return std::nullopt;
}

// The reason is given only for a failure. An ad of unknown format is dropped without a report.
void ReportAd(const std::string& adUnit, AdEvent event, const AdInfo& info, std::optional<int> reason = {}) {
    const auto format = FormatOf(adUnit);
    if (format) Publisher().ReportAd(*format, event, {info.placement, info.networkName, reason});
}

}  // namespace

// Runs the report at once when the kit is ready, and otherwise queues it. A report may thus run
// long after this call returns, so it must hold copies of its values and no references to the
// caller's locals.
void SDKEventManager::WhenInitialized(Callback report) {
    // Also when earlier reports still wait: the kit may have started earlier in this frame than their wait asks.
    if (Kits::Get<AdMediation>().IsInitialized()) return report();
    m_WaitingReports.push_back(std::move(report));
    if (!m_WaitSequence.IsRunning()) m_WaitSequence = StartSequence(WaitingReportsSequence());
}

// One for them all, since the kit may never start, and each sequence costs time in every frame.
Sequence SDKEventManager::WaitingReportsSequence() {
    co_await Until([] { return Kits::Get<AdMediation>().IsInitialized(); });
    // The list is emptied before the first report runs, so the loop walks its own copy in the
    // order of arrival and nothing can be sent twice.
    for (const Callback& report : std::exchange(m_WaitingReports, {})) report();
}

void SDKEventManager::LevelStarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial) {
    if (level > c_LevelCap) return;
    // The mission is built now and captured by value, with no score because the level has only
    // begun. Only the publisher's report waits; the secondary kit gets its own at once.
    WhenInitialized([mission = LevelMission(level, std::nullopt, attemptNumber, isTutorial)] {
        Publisher().ReportMission(MissionEvent::Started, mission);
    });
    ReportLevelCoinsAndTime("LevelStart", level, currency, playtime);
}

void SDKEventManager::LevelCompleted(int level, int playtime, int currency, int attemptNumber, bool isTutorial) {
    if (level > c_LevelCap) return;
    // The currency held at the end travels as the mission's score, as it also does for failed,
    // revived and restarted levels.
    Publisher().ReportMission(MissionEvent::Completed, LevelMission(level, currency, attemptNumber, isTutorial));
    ReportLevelCoinsAndTime("LevelComplete", level, currency, playtime);
}

void SDKEventManager::LevelFailed(int level, int playtime, int currency, int attemptNumber, bool isTutorial) {
    if (level > c_LevelCap) return;
    Publisher().ReportMission(MissionEvent::Failed, LevelMission(level, currency, attemptNumber, isTutorial));
    ReportLevelAndTime("LevelFail", level, playtime);
}

void SDKEventManager::LevelStep(int level, int playtime, int currency, int attemptNumber, bool isTutorial) {
    if (level > c_LevelCap) return;
    // A revive is a step within the level rather than an end to it, and the name "revive" sets it
    // apart from the level's other reports.
    Publisher().ReportMission(MissionEvent::Step,
                              LevelMission(level, currency, attemptNumber, isTutorial, "revive"));
    ReportLevelAndTime("LevelRevive", level, playtime);
}

void SDKEventManager::LevelRestarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial) {
    if (level > c_LevelCap) return;
    Publisher().ReportMission(MissionEvent::Abandoned, LevelMission(level, currency, attemptNumber, isTutorial));
    ReportLevelAndTime("LevelRestart", level, playtime);
}

void SDKEventManager::BossLevelSkipped(int level, int playtime, int attemptNumber) {
    // Boss levels are reported just like other skipped levels, and the level cap is applied there.
    LevelSkipped(level, playtime, attemptNumber);
}

void SDKEventManager::LevelSkipped(int level, int playtime, int attemptNumber) {
    if (level > c_LevelCap) return;
    // A skip goes out as a level event, not as a mission event like a restart, though both count
    // as abandoned.
    Publisher().ReportLevel(LevelEvent::Abandoned, {level, attemptNumber, "Level", "Level"});
    ReportLevelAndTime("LevelSkipped", level, playtime);
}

void SDKEventManager::ReviveUsed(int level, int attemptNumber, const std::string& reviveType) {
    // To the publisher a revive is a power-up whose name starts with "revive_": type "coins"
    // becomes "revive_coins". No level cap applies here or to power-ups.
    Publisher().ReportPowerUpUsed({std::to_string(level), "level", attemptNumber, "revive_" + reviveType});
    ReportToSecondary("LevelReviveUsed", "LevelNum={0};AttemptNumber={1};ReviveType={2};", level, attemptNumber,
                      reviveType);
}

void SDKEventManager::PowerUpUsed(const std::string& powerUpName, int attemptNumber, int level) {
    Publisher().ReportPowerUpUsed({std::to_string(level), "power_up", attemptNumber, powerUpName});
    ReportToSecondary("PowerUpUsed", "PowerUpName={0};Level={1};", powerUpName, level);
}

void SDKEventManager::SetSoftCurrencyData(int softCurrency) { Publisher().ReportSoftCurrency(softCurrency); }

void SDKEventManager::MissionStarted(int missionIndex, const std::string& missionName) {
    // The attempt is always 1, and the id is the mission's index as text. Built before the wait,
    // so the name is copied.
    const MissionReport mission{
        .type = "mission", .name = missionName, .id = std::to_string(missionIndex), .attempt = 1};
    WhenInitialized([mission] { Publisher().ReportMission(MissionEvent::Started, mission); });
}

void SDKEventManager::MissionCompleted(int missionIndex, const std::string& missionName) {
    ReportMissionStep("mission_completed", missionName, missionIndex);
    ReportToSecondary("MissionCompleted", "MissionNum={0};MissionName={1};", missionIndex, missionName);
}

void SDKEventManager::MissionClaimed(int level, int missionIndex, int playtime, const std::string& missionName) {
    // The level goes into the type, so a claim at level 7 has the type "mission_claimed_7".
    ReportMissionStep(fmt::format("mission_claimed_{}", level), missionName, missionIndex);
    ReportToSecondary("MissionClaimed", "Level={0};MissionNum={1};TimeInApp={2};", level, missionIndex, playtime);
}

void SDKEventManager::TutorialStep(int step, const std::string& name) {
    // Every step up to 9 takes a leading "0", not only those of one digit.
    const std::string stepText = (step <= 9 ? "0" : "") + std::to_string(step);
    // Step 3 named "move" is reported as "03_move" and step 12 as "12_move". Tutorial steps count
    // as level 1, attempt 1, whatever level is being played.
    const LevelReport report{.level = 1,
                             .attempt = 1,
                             .missionType = "tutorial",
                             .missionName = fmt::format("{}_{}", stepText, name),
                             .isTutorial = true};
    WhenInitialized([report] { Publisher().ReportLevel(LevelEvent::Started, report); });
    ReportToSecondary("TutorialStep", "step={0};", report.missionName);
}

void SDKEventManager::UIInteraction(const std::string& uiName, UIAction uiAction) {
    // The names must follow the order of UIAction, whose value is the index. A value outside the
    // enumeration makes at() throw.
    constexpr std::array c_ActionNames{"show", "close", "click"};
    const std::string action = c_ActionNames.at(static_cast<size_t>(uiAction));
    Publisher().ReportUIInteraction(action, uiName);
    ReportToSecondary("UIinteraction", "UIName={0};UIAction={1};", uiName, action);
}

void SDKEventManager::SetupFirebaseExperimentBucket(const std::string& experimentName,
                                                    const std::string& experimentCohort) {
    // An empty experiment name means there is no cohort to report.
    if (!experimentName.empty()) Publisher().ReportCohort(experimentName, experimentCohort);
}

void SDKEventManager::OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo) {
    ReportAd(adUnit, AdEvent::Loaded, adInfo);
}

void SDKEventManager::OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo) {
    const auto format = FormatOf(adUnit);
    if (!format) return;
    // A failed load comes with no AdInfo, so fixed text fills the network. Only rewarded ads get a
    // placement text as well.
    AdReport report{.network = "no_network", .failureReason = errorInfo.code};
    if (format == AdFormat::Rewarded) report.placement = "no_placement";
    Publisher().ReportAd(*format, AdEvent::LoadFailed, report);
}

void SDKEventManager::OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo) {
    // A banner is reported as shown, the other formats as started. SDKManager feeds this from the
    // banner's expanded event.
    ReportAd(adUnit, FormatOf(adUnit) == AdFormat::Banner ? AdEvent::Shown : AdEvent::Started, adInfo);
}

void SDKEventManager::OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo) {
    ReportAd(adUnit, AdEvent::ShowFailed, adInfo, errorInfo.code);
}

void SDKEventManager::OnAdClicked(const std::string& adUnit, const AdInfo& adInfo) {
    // Clicks, like hidden ads below, are reported for rewarded ads only.
    if (FormatOf(adUnit) == AdFormat::Rewarded) ReportAd(adUnit, AdEvent::Clicked, adInfo);
}

void SDKEventManager::OnAdHidden(const std::string& adUnit, const AdInfo& adInfo) {
    if (FormatOf(adUnit) == AdFormat::Rewarded) ReportAd(adUnit, AdEvent::Ended, adInfo);
}

void SDKEventManager::OnReceivedReward(const std::string& adUnit, const AdReward& /*reward*/,
                                       const AdInfo& adInfo) {
    // The unit is not checked against the game's own: with any unit but an empty one, the reward
    // counts as coming from a rewarded ad.
    if (adUnit.empty()) return;
    Publisher().ReportAd(AdFormat::Rewarded, AdEvent::Collected, {.placement = adInfo.placement});
}

}  // namespace Velmora::Core
