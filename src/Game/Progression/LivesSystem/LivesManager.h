// The player's lives: a count that recovers with time, also while the game is closed, and an optional period of
// infinite lives. What is kept between runs is a StoredLives; every frame the countdowns are read off the device's
// clocks against its starts (LifeRecovery). It registers no Instance; its users hold a reference.
#pragma once

#include <string>

#include "Game/Core/SingletonComponent.h"
#include "Game/Progression/LivesSystem/LivesPanel.h"
#include "Game/Progression/LivesSystem/LivesRefillPanel.h"
#include "Game/Progression/LivesSystem/StoredLives.h"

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

    static constexpr double c_DefaultMinutesToRecover = 30;

    // Wires the refill pop-up for a host, who takes the coins and counts the free refills, and starts the timer.
    // `onFreeLivesUsed` is called only when a life can be given, right before that life is given and saved: a host
    // that takes the refill off a count in the preferences, without saving, has both in the one write.
    void Initialize(CountProvider onGetCurrency, PurchaseHook onPurchase, ButtonHook onFreeLivesUsed,
                    CountProvider onGetFreeLivesLeft);

    // The plain count, whether or not an infinite period runs.
    int Lives() const { return m_Stored.lives; }
    int MaxLives() const { return m_Stored.maxLives; }
    int LivesAmount() const { return HasInfiniteLives() ? c_InfiniteLives : Lives(); }
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    bool HasMaxLives() const { return Lives() >= MaxLives(); }
    bool CanPlay() const { return Lives() > 0; }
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
    // Credits the lives that have come due by the clocks' reading of this frame, `now`, and gives the time until
    // the next.
    double calculateLifeRecovery(const WaitStart::Clocks& now);
    void stepRecoveryTime();
    void startRecovery();
    void resetSecondsToNextLife();
    void setSecondsToNextLifeToZero();
    void notifyLivesChanged();
    void notifyRecoveryTimeChanged();
    void notifyAll();
    double SecondsToRecover() const;
    int64_t TicksToRecover() const;

    StoredLives m_Stored;
    // The countdowns as the clocks gave them when they were last read; they are never stored.
    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    bool calculateSteps = false;
    bool applicationWasPaused = false;
    mutable bool m_HasWarnedOfRecovery = false;
};

}  // namespace Velmora::UI
