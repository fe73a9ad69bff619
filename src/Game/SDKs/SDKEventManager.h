// Turns what happens in the game, and to its ads, into reports to the two analytics kits. It keeps no history.
// A level is numbered as the player sees it, and play time is in whole seconds.
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Kits/AdMediation.h"

namespace Velmora::Core {

class SDKEventManager : public Component {
public:
    enum class UIAction { show, close, click };

    // These seven report nothing above this level.
    static constexpr int c_LevelCap = 300;
    void LevelStarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial);
    void LevelCompleted(int level, int playtime, int currency, int attemptNumber, bool isTutorial);
    void LevelFailed(int level, int playtime, int currency, int attemptNumber, bool isTutorial);
    void LevelStep(int level, int playtime, int currency, int attemptNumber, bool isTutorial);
    void LevelRestarted(int level, int playtime, int currency, int attemptNumber, bool isTutorial);
    void BossLevelSkipped(int level, int playtime, int attemptNumber);
    void LevelSkipped(int level, int playtime, int attemptNumber);

    void ReviveUsed(int level, int attemptNumber, const std::string& reviveType);
    void PowerUpUsed(const std::string& powerUpName, int attemptNumber, int level);
    void SetSoftCurrencyData(int softCurrency);
    void MissionStarted(int missionIndex, const std::string& missionName);
    void MissionCompleted(int missionIndex, const std::string& missionName);
    void MissionClaimed(int level, int missionIndex, int playtime, const std::string& missionName);
    void TutorialStep(int step, const std::string& name);
    void UIInteraction(const std::string& uiName, UIAction uiAction);
    void SetupFirebaseExperimentBucket(const std::string& experimentName, const std::string& experimentCohort);

    // For the mediation kit's events. An ad unit that is not the game's is ignored, except for a reward.
    void OnAdLoaded(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdLoadFail(const std::string& adUnit, const AdError& errorInfo);
    void OnAdDisplayed(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdDisplayFailed(const std::string& adUnit, const AdError& errorInfo, const AdInfo& adInfo);
    void OnAdClicked(const std::string& adUnit, const AdInfo& adInfo);
    void OnAdHidden(const std::string& adUnit, const AdInfo& adInfo);
    void OnReceivedReward(const std::string& adUnit, const AdReward& reward, const AdInfo& adInfo);

    // Hooks that this game has no use for.
    void LevelCompletedTargetedEvent(int /*level*/) {}
    void WatchInterstitialTargetedEvent(int /*interCounter*/) {}
    void WatchRVTargetedEvent(int /*rvCounter*/) {}
    void PlayerRetentionTargetedEvent(int /*retainedDays*/) {}

private:
    // The publisher's package is started only once the mediation kit is initialised.
    void WhenInitialized(Callback report);
    Sequence WaitingReportsSequence();

    std::vector<Callback> m_WaitingReports;
    SequenceHandle m_WaitSequence;
};

}  // namespace Velmora::Core
