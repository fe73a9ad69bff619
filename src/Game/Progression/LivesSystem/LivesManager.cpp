/*
 * Keeps the life count and its two countdowns and passes changes on to the events and both panels.
 * On start, on resume and in each frame while the timer runs, the countdowns are worked out afresh
 * from a clock reading against the stored starts, so time spent paused or closed counts too.
 * Whether a period is infinite is judged by the cached seconds, not by the store, so those must be
 * refreshed before the views are told. The timer stands still until initTimer has run.
 */
#include "Game/Progression/LivesSystem/LivesManager.h"

#include "Engine/Scene/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Core/SaturatingAdd.h"
#include "Game/Progression/LivesSystem/CountdownText.h"
#include "Game/Progression/LivesSystem/LifeRecovery.h"
#include "Kits/AdsLayer.h"

namespace Velmora::UI {
namespace {

constexpr int c_CostPerLife = 15;
constexpr double c_SecondsPerMinute = 60;
// A life comes back after a second at the soonest and a week at the latest.
constexpr double c_ShortestRecoveryMinutes = 1 / c_SecondsPerMinute;
constexpr double c_LongestRecoveryMinutes = 7 * 24 * 60;

}  // namespace

void LivesManager::RegisterInstance() {
    // A second manager is only logged; this one still loads its lives.
    if (Scene::FindAll<LivesManager>().size() > 1) Log::Error("More than one LivesManager found in scene.");
    ResetPreferencesOnPlay = false;
    retrievePreferences();
}

void LivesManager::Initialize(CountProvider onGetCurrency, PurchaseHook onPurchase, ButtonHook onFreeLivesUsed,
                              CountProvider onGetFreeLivesLeft) {
    const Ref<LivesManager> self = this;
    const auto buy = [self, onPurchase = std::move(onPurchase)](SceneObject& button) {
        // The price is read and handed over before the refill, since filling the lives brings the
        // panel's missing count, and with it the price, to 0. With 2 of 5 lives the hook gets 3 *
        // 15 = 45.
        if (onPurchase) onPurchase(self->m_LivesRefillPanel->Price(), button);
        self->FillLives();
    };
    const auto watchAd = [self](SceneObject& button) { self->RVFillLives(button); };
    const auto takeFreeLife = [self, onFreeLivesUsed = std::move(onFreeLivesUsed)](SceneObject& button) {
        // A refill is never taken without its life.
        if (self->HasMaxLives() || self->HasInfiniteLives()) return;
        if (onFreeLivesUsed) onFreeLivesUsed(button);
        self->GiveOneLife();
    };
    // Comes before initTimer, whose notifications make the panel ask these providers for the
    // balance and the free refills.
    m_LivesRefillPanel->Initialize(c_CostPerLife, std::move(onGetCurrency), buy, watchAd, takeFreeLife,
                                   std::move(onGetFreeLivesLeft));
    initTimer();
    m_LivesPanel->Initialize();
}

void LivesManager::OnFrame() {
    if (calculateSteps) stepRecoveryTime();
}

void LivesManager::OnPauseChanged(bool isPaused) {
    const bool wasPaused = std::exchange(applicationWasPaused, isPaused);
    if (isPaused) {
        calculateSteps = false;
    } else if (wasPaused) {
        // Catches up on the time spent paused and switches the steps back on. A resume with no
        // pause before it is ignored.
        initTimer();
    }
}

void LivesManager::OnDestroyed() { savePreferences(); }

double LivesManager::SecondsToRecover() const {
    const double minutes = MinutesToRecover;
    if (minutes >= c_ShortestRecoveryMinutes && minutes <= c_LongestRecoveryMinutes) {
        return minutes * c_SecondsPerMinute;
    }
    // Zero, negative and NaN values take the default of 30 minutes, while other values are
    // clamped: 0.001 becomes one second and 20000 becomes a week. The result is therefore above
    // zero, which RecoveryAt needs because it divides by the period.
    const double used = minutes > 0 ? std::clamp(minutes, c_ShortestRecoveryMinutes, c_LongestRecoveryMinutes)
                                    : c_DefaultMinutesToRecover;
    // Warns once per manager, as this is reached again in every frame that computes a recovery.
    if (!std::exchange(m_HasWarnedOfRecovery, true)) {
        Log::Warning("A life cannot take {} minutes to recover; it takes {}", minutes, used);
    }
    return used * c_SecondsPerMinute;
}

int64_t LivesManager::TicksToRecover() const { return std::llround(SecondsToRecover() * Time::c_TicksPerSecond); }

double LivesManager::SecondsToFullLives() const {
    // The life being waited for is covered by secondsToNextLife, hence the -1. With 2 of 5 lives,
    // 600 s to the next and 1800 s a life, it is 600 + 1800 * 2 = 4200 s.
    return HasMaxLives() ? 0 : secondsToNextLife + SecondsToRecover() * (MaxLives() - Lives() - 1);
}

std::string LivesManager::RemainingTimeString() const {
    // Asked first, because the lives are filled when an infinite period starts and the text for
    // full lives would otherwise hide its countdown.
    if (HasInfiniteLives()) return CountdownText(remainingSecondsWithInfiniteLives, SimpleHourFormat);
    if (HasMaxLives() && !CustomFullLivesText.empty()) return CustomFullLivesText;
    return CountdownText(secondsToNextLife, SimpleHourFormat);
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (!CanPlay()) return false;
    // Only a drop from full begins a new wait. With lives already missing, a wait is under way and
    // must not start over.
    const bool wasFull = HasMaxLives();
    --m_Stored.lives;
    // After the count has dropped, or the views would be told that the lives are still full.
    if (wasFull) startRecovery();
    notifyLivesChanged();
    savePreferences();
    return true;
}

void LivesManager::GiveOneLife() {
    if (HasMaxLives() || HasInfiniteLives()) return;
    ++m_Stored.lives;
    // A life given while the next is being waited for leaves that wait as it stands, also in the store, so that a
    // restart does not begin it again.
    if (secondsToNextLife <= 0) m_Stored.recoveryStartTime = WaitStart::At(WaitStart::Clocks::Read());
    savePreferences();
    notifyAll();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    // Raised before the notifications below, since the countdown text depends on whether the lives
    // are full.
    m_Stored.lives = m_Stored.maxLives;
    savePreferences();
    setSecondsToNextLifeToZero();
    notifyLivesChanged();
}

void LivesManager::AddLifeSlots(int quantity, bool fillLives) {
    // Tested against the old maximum. Full lives have no wait under way, so the stored start may
    // be long past, and initTimer would credit the new slots at once from it.
    if (HasMaxLives() && !HasInfiniteLives()) startRecovery();
    // Added in 64 bits, so the sum cannot overflow before it is limited. A negative quantity
    // lowers the maximum, and the next line then cuts the count to fit.
    m_Stored.maxLives = StoredLives::LimitedMaxLives(int64_t{m_Stored.maxLives} + quantity, "A maximum");
    m_Stored.lives = std::min(m_Stored.lives, m_Stored.maxLives);
    if (fillLives) FillLives();
    savePreferences();
    initTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0) return;
    const auto now = WaitStart::Clocks::Read();
    if (!HasInfiniteLives()) {
        // Has to come before the remaining seconds are set below, because FillLives does nothing
        // once a period runs.
        FillLives();
        m_Stored.infiniteLivesStartTime = WaitStart::At(now);
        m_Stored.infiniteLivesMinutes = 0;
    }
    // An extension lengthens the total and keeps the start: 60 minutes added to a period of 30
    // with 10 left make 90 in all, 70 of them still to come.
    m_Stored.infiniteLivesMinutes = SaturatingAdd(m_Stored.infiniteLivesMinutes, minutes);
    remainingSecondsWithInfiniteLives = InfiniteSecondsAt(m_Stored, now);
    savePreferences();
    notifyAll();
}

void LivesManager::RVFillLives(SceneObject& /*button*/) {
    // Gives a single life, not a full refill. GiveOneLife checks again when the callback runs, so
    // nothing is added if the lives have become full or infinite in the meantime.
    Kits::Get<AdsLayer>().ShowRewarded(this, "rv_refill_lives", [this] { GiveOneLife(); });
}

void LivesManager::PurchaseLives(SceneObject& /*button*/) { FillLives(); }

void LivesManager::ResetPreferences() {
    StoredLives::Erase();
    retrievePreferences();
}

void LivesManager::retrievePreferences() {
    // Cleared first, or a period left from before a reset would make FillLives below return
    // without doing anything.
    remainingSecondsWithInfiniteLives = 0;
    const auto now = WaitStart::Clocks::Read();
    m_Stored = StoredLives::Load(DefaultMaxLives, now);
    m_Stored.Settle(now);
    // Brings a stored count above the maximum down to it.
    if (m_Stored.lives > m_Stored.maxLives) FillLives();
}

void LivesManager::savePreferences() const {
    m_Stored.Store();
    Guarded("Could not save the lives", Preferences::Save);
}

void LivesManager::initTimer() {
    const auto now = WaitStart::Clocks::Read();
    m_Stored.Settle(now);
    remainingSecondsWithInfiniteLives = InfiniteSecondsAt(m_Stored, now);
    // During an infinite period no lives are credited, and the countdown to the next life stays as
    // it was.
    if (!HasInfiniteLives()) secondsToNextLife = calculateLifeRecovery(now);
    savePreferences();
    calculateSteps = true;
    notifyAll();
}

double LivesManager::calculateLifeRecovery(const WaitStart::Clocks& now) {
    if (HasMaxLives()) return 0;
    const int64_t period = TicksToRecover();
    const LifeRecovery recovery = RecoveryAt(m_Stored, now, period);
    // Cannot pass the maximum, as RecoveryAt credits no more than are missing.
    m_Stored.lives += recovery.credited;
    // The start moves on by whole periods only, so the time already waited for the next life is kept.
    m_Stored.recoveryStartTime.MoveOn(recovery.credited * period);
    return recovery.secondsToNextLife;
}

void LivesManager::stepRecoveryTime() {
    const auto now = WaitStart::Clocks::Read();
    const bool isSettled = m_Stored.Settle(now);
    const int livesBefore = Lives();
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives = InfiniteSecondsAt(m_Stored, now);
        if (!HasInfiniteLives()) {
            m_Stored.infiniteLivesMinutes = 0;
            m_Stored.infiniteLivesStartTime.reset();
            // Sent from here because the plain count has not changed, so the comparison below
            // would not tell the views to leave the infinite display.
            notifyLivesChanged();
        }
    } else if (HasMaxLives()) {
        // Full lives have no countdown, so the views are not told anything in these frames.
        if (isSettled) savePreferences();
        return;
    } else {
        secondsToNextLife = calculateLifeRecovery(now);
    }
    // Written only when a life was credited or Settle reported true, not in every frame; the
    // countdown text does go out every time this point is reached.
    if (Lives() != livesBefore || isSettled) savePreferences();
    if (Lives() != livesBefore) notifyLivesChanged();
    notifyRecoveryTimeChanged();
}

void LivesManager::startRecovery() {
    m_Stored.recoveryStartTime = WaitStart::At(WaitStart::Clocks::Read());
    resetSecondsToNextLife();
}

void LivesManager::resetSecondsToNextLife() {
    secondsToNextLife = SecondsToRecover();
    notifyRecoveryTimeChanged();
}

void LivesManager::setSecondsToNextLifeToZero() {
    secondsToNextLife = 0;
    notifyRecoveryTimeChanged();
}

void LivesManager::notifyLivesChanged() {
    const int amount = LivesAmount();
    OnLivesChanged.Raise(amount);
    // The maximum goes first, since the panel works out the missing lives from it in
    // OnLivesChanged.
    m_LivesRefillPanel->SetMaxLives(MaxLives());
    m_LivesRefillPanel->OnLivesChanged(amount);
    m_LivesPanel->OnLivesChanged(amount);
}

void LivesManager::notifyRecoveryTimeChanged() {
    const std::string text = RemainingTimeString();
    OnRecoveryTimeChanged.Raise(text);
    m_LivesRefillPanel->OnTimeToNextLifeChanged(text);
    m_LivesPanel->OnTimeToNextLifeChanged(text);
}

void LivesManager::notifyAll() {
    notifyRecoveryTimeChanged();
    notifyLivesChanged();
}

}  // namespace Velmora::UI
