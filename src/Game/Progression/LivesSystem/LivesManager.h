// The player's lives: a count that recovers with time, also while the game is closed, and an optional period of
// infinite lives. They are kept in the preferences, with the starts of the waits in UTC ticks and on the boot
// clock, and every frame the countdowns are read off the device's clocks against those starts (see WaitStart). It
// registers no Instance; its users hold a reference.
#pragma once

#include <optional>
#include <string>

#include "Game/Core/SingletonComponent.h"
#include "Game/Progression/LivesSystem/LivesPanel.h"
#include "Game/Progression/LivesSystem/LivesRefillPanel.h"
#include "Game/Progression/LivesSystem/WaitStart.h"

namespace Velmora::UI {

class LivesManager : public SingletonComponent<LivesManager> {
public:
    using PurchaseHook = std::function<void(int price, SceneObject& button)>;

    // For a platform that can post notifications; none is posted here.
    struct NotificationSettingsStruct {
        bool AllowLocalNotifications = true;
        std::string AlertAction;
        std::string AlertBody = "All lives have been recovered!";
    };

    static constexpr const char* MAX_LIVES_SAVEKEY = "VMR.LifeSystem.MaxLives";
    static constexpr const char* LIVES_SAVEKEY = "VMR.LifeSystem.Lives";
    static constexpr const char* RECOVERY_TIME_SAVEKEY = "VMR.LifeSystem.LivesRecoveryTime";
    static constexpr const char* INFINITE_LIVES_TIME_SAVEKEY = "VMR.LifeSystem.InfiniteLivesStartTime";
    static constexpr const char* INFINITE_LIVES_MINUTES_SAVEKEY = "VMR.LifeSystem.InfiniteLivesMinutes";
    // Holds c_UtcClock when the starts are UTC ticks. Without it they are ticks of the local clock, as earlier
    // versions stored them.
    static constexpr const char* CLOCK_SAVEKEY = "VMR.LifeSystem.Clock";
    static constexpr const char* c_UtcClock = "UTC";
    // The two starts on the boot clock, in ticks, and the boot whose clock that is. Where they are missing, or of
    // another boot, the wall clock measures what was waited before this run, and this boot's clock the rest.
    static constexpr const char* RECOVERY_BOOT_TIME_SAVEKEY = "VMR.LifeSystem.LivesRecoveryBootTime";
    static constexpr const char* INFINITE_LIVES_BOOT_TIME_SAVEKEY = "VMR.LifeSystem.InfiniteLivesStartBootTime";
    static constexpr const char* BOOT_ID_SAVEKEY = "VMR.LifeSystem.BootId";

    // A maximum beyond this is taken as this, so that no stored or added number fills lives without end.
    static constexpr int c_MostLives = 100;
    static constexpr double c_DefaultMinutesToRecover = 30;

    // Wires the refill pop-up for a host, who takes the coins and counts the free refills, and starts the timer.
    // `onFreeLivesUsed` is called only when a life can be given, right before that life is given and saved: a host
    // that takes the refill off a count in the preferences, without saving, has both in the one write.
    void Initialize(CountProvider onGetCurrency, PurchaseHook onPurchase, ButtonHook onFreeLivesUsed,
                    CountProvider onGetFreeLivesLeft);

    // The plain count, whether or not an infinite period runs.
    int Lives() const { return lives; }
    int MaxLives() const { return m_MaxLives; }
    int LivesAmount() const { return HasInfiniteLives() ? c_InfiniteLives : lives; }
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    bool HasMaxLives() const { return lives >= m_MaxLives; }
    bool CanPlay() const { return lives > 0; }
    double SecondsToNextLife() const { return secondsToNextLife; }
    double SecondsToFullLives() const;
    std::string RemainingTimeString() const;

    // False when there is no life to take.
    bool ConsumeLife();
    void GiveOneLife();
    void FillLives();
    void AddLifeSlots(int quantity, bool fillLives = false);
    // Starts an infinite period, or extends the one that runs.
    void GiveInifinite(int minutes);
    void ResetPreferences();

    void RVFillLives(SceneObject& button);
    void PurchaseLives(SceneObject& button);

    void OnFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnDestroyed() override;

    static inline Event<int> OnLivesChanged;
    static inline Event<const std::string&> OnRecoveryTimeChanged;

    Ref<LivesPanel> m_LivesPanel;
    Ref<LivesRefillPanel> m_LivesRefillPanel;
    // Switched off at creation, so that a build never ships with it.
    bool ResetPreferencesOnPlay = false;
    // Each is read where it is used, and a value that cannot be is held to one that can, with a warning.
    int DefaultMaxLives = 5;
    double MinutesToRecover = c_DefaultMinutesToRecover;
    // Empty: full lives show the countdown too.
    std::string CustomFullLivesText = "Full";
    // More than an hour reads ">2 hr".
    bool SimpleHourFormat = false;
    NotificationSettingsStruct LocalNotificationSettings;

protected:
    void RegisterInstance() override;

private:
    void retrievePreferences();
    void savePreferences() const;
    void initTimer();
    // Each takes the clocks' reading of this frame, `now`.
    bool settleStarts(const WaitStart::Clocks& now);
    double calculateLifeRecovery(const WaitStart::Clocks& now);
    double calculateRemainingInfiniteLivesTime(const WaitStart::Clocks& now) const;
    void stepRecoveryTime();
    void startRecovery();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void notifyLivesChanged();
    void notifyRecoveryTimeChanged();
    void notifyAll();
    double SecondsToRecover() const;
    int64_t TicksToRecover() const;
    int LimitedMaxLives(int64_t maxLives, const char* what) const;

    int m_MaxLives = 0;
    int lives = 0;
    WaitStart m_RecoveryStart{0, std::nullopt};
    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    // Empty when no period runs.
    std::optional<WaitStart> m_InfiniteStart;
    int infiniteLivesMinutes = 0;
    // Of the boot that this run's boot clock readings belong to; empty where there is no boot clock.
    std::string m_BootId;
    bool calculateSteps = false;
    bool applicationWasPaused = false;
    mutable bool m_HasWarnedOfRecovery = false;
};

}  // namespace Velmora::UI
