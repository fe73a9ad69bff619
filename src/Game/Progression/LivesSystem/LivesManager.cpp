#include "Game/Progression/LivesSystem/LivesManager.h"

#include <optional>

#include "Engine/Scene/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/WholeNumber.h"
#include "Game/Core/SaturatingAdd.h"
#include "Game/Progression/LivesSystem/CountdownText.h"
#include "Kits/AdsLayer.h"

namespace Velmora::UI {
namespace {

constexpr int c_CostPerLife = 15;
constexpr double c_SecondsPerMinute = 60;
// The last moment of the year 9999.
constexpr int64_t c_LatestTick = 3'155'378'975'999'999'999;
// A life comes back after a second at the soonest and a week at the latest.
constexpr double c_ShortestRecoveryMinutes = 1 / c_SecondsPerMinute;
constexpr double c_LongestRecoveryMinutes = 7 * 24 * 60;

// A stored value that cannot be read, or cannot be true, counts as missing.
std::optional<int> StoredInt(const char* key, int least) {
    const int value = Preferences::GetInt(key, least - 1);
    return value >= least ? std::optional(value) : std::nullopt;
}

// Tick 0 stands for no start at all.
std::optional<int64_t> StoredTicks(const char* key, bool isUtc) {
    const auto ticks = WholeNumberIn<int64_t>(Preferences::GetString(key), 0, c_LatestTick);
    if (!ticks || isUtc || *ticks == 0) return ticks;
    return Time::UtcFromLocalTicks(*ticks);
}

double SecondsOf(int64_t ticks) { return static_cast<double>(ticks) / Time::c_TicksPerSecond; }

double ToWholeMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

}  // namespace

void LivesManager::RegisterInstance() {
    if (Scene::FindAll<LivesManager>().size() > 1) Log::Error("More than one LivesManager found in scene.");
    ResetPreferencesOnPlay = false;
    retrievePreferences();
}

void LivesManager::Initialize(CountProvider onGetCurrency, PurchaseHook onPurchase, ButtonHook onFreeLivesUsed,
                              CountProvider onGetFreeLivesLeft) {
    const Ref<LivesManager> self = this;
    const auto buy = [self, onPurchase = std::move(onPurchase)](SceneObject& button) {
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
        initTimer();
    }
}

void LivesManager::OnDestroyed() { savePreferences(); }

double LivesManager::SecondsToRecover() const {
    const double minutes = MinutesToRecover;
    if (minutes >= c_ShortestRecoveryMinutes && minutes <= c_LongestRecoveryMinutes) {
        return minutes * c_SecondsPerMinute;
    }
    const double used = minutes > 0 ? std::clamp(minutes, c_ShortestRecoveryMinutes, c_LongestRecoveryMinutes)
                                    : c_DefaultMinutesToRecover;
    if (!std::exchange(m_HasWarnedOfRecovery, true)) {
        Log::Warning("A life cannot take {} minutes to recover; it takes {}", minutes, used);
    }
    return used * c_SecondsPerMinute;
}

int64_t LivesManager::TicksToRecover() const { return std::llround(SecondsToRecover() * Time::c_TicksPerSecond); }

int LivesManager::LimitedMaxLives(int64_t maxLives, const char* what) const {
    const auto limited = static_cast<int>(std::clamp<int64_t>(maxLives, 1, c_MostLives));
    if (limited != maxLives) Log::Warning("{} of {} lives cannot be; it is taken as {}", what, maxLives, limited);
    return limited;
}

double LivesManager::SecondsToFullLives() const {
    return HasMaxLives() ? 0 : secondsToNextLife + SecondsToRecover() * (m_MaxLives - lives - 1);
}

std::string LivesManager::RemainingTimeString() const {
    if (HasInfiniteLives()) return CountdownText(remainingSecondsWithInfiniteLives, SimpleHourFormat);
    if (HasMaxLives() && !CustomFullLivesText.empty()) return CustomFullLivesText;
    return CountdownText(secondsToNextLife, SimpleHourFormat);
}

bool LivesManager::ConsumeLife() {
    if (HasInfiniteLives()) return true;
    if (!CanPlay()) return false;
    const bool wasFull = HasMaxLives();
    --lives;
    // After the count has dropped, or the views would be told that the lives are still full.
    if (wasFull) startRecovery();
    notifyLivesChanged();
    savePreferences();
    return true;
}

void LivesManager::GiveOneLife() {
    if (HasMaxLives() || HasInfiniteLives()) return;
    ++lives;
    // A life given while the next is being waited for leaves that wait as it stands, also in the store, so that a
    // restart does not begin it again.
    if (secondsToNextLife <= 0) m_RecoveryStart.Set(recoveryStartTime, Time::UtcTicks());
    savePreferences();
    notifyAll();
}

void LivesManager::FillLives() {
    if (HasInfiniteLives()) return;
    lives = m_MaxLives;
    savePreferences();
    setSecondsToNextLifeToZero();
    notifyLivesChanged();
}

void LivesManager::AddLifeSlots(int quantity, bool fillLives) {
    if (HasMaxLives() && !HasInfiniteLives()) startRecovery();
    m_MaxLives = LimitedMaxLives(int64_t{m_MaxLives} + quantity, "A maximum");
    lives = std::min(lives, m_MaxLives);
    if (fillLives) FillLives();
    savePreferences();
    initTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0) return;
    const int64_t now = Time::UtcTicks();
    if (!HasInfiniteLives()) {
        FillLives();
        m_InfiniteStart.Set(infiniteLivesStartTime, now);
        infiniteLivesMinutes = 0;
    }
    infiniteLivesMinutes = SaturatingAdd(infiniteLivesMinutes, minutes);
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime(now);
    savePreferences();
    notifyAll();
}

void LivesManager::RVFillLives(SceneObject& /*button*/) {
    Kits::Get<AdsLayer>().ShowRewarded(this, "rv_refill_lives", [this] { GiveOneLife(); });
}

void LivesManager::PurchaseLives(SceneObject& /*button*/) { FillLives(); }

void LivesManager::ResetPreferences() {
    for (const char* key : {MAX_LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY, LIVES_SAVEKEY, INFINITE_LIVES_TIME_SAVEKEY,
                            INFINITE_LIVES_MINUTES_SAVEKEY}) {
        Preferences::DeleteKey(key);
    }
    retrievePreferences();
}

void LivesManager::retrievePreferences() {
    remainingSecondsWithInfiniteLives = 0;
    const auto storedMax = StoredInt(MAX_LIVES_SAVEKEY, 1);
    m_MaxLives = storedMax ? LimitedMaxLives(*storedMax, "A stored maximum")
                           : LimitedMaxLives(DefaultMaxLives, "DefaultMaxLives");
    const bool isUtc = Preferences::GetString(CLOCK_SAVEKEY) == c_UtcClock;

    const auto periodStart = StoredTicks(INFINITE_LIVES_TIME_SAVEKEY, isUtc);
    const auto periodMinutes = StoredInt(INFINITE_LIVES_MINUTES_SAVEKEY, 0);
    const bool hasPeriod = periodStart && periodMinutes;
    m_InfiniteStart.Set(infiniteLivesStartTime, hasPeriod ? *periodStart : 0);
    infiniteLivesMinutes = hasPeriod ? *periodMinutes : 0;

    const auto count = StoredInt(LIVES_SAVEKEY, 0);
    const auto recoveryStart = StoredTicks(RECOVERY_TIME_SAVEKEY, isUtc);
    const bool hasCount = count && recoveryStart;
    lives = hasCount ? *count : m_MaxLives;
    m_RecoveryStart.Set(recoveryStartTime, hasCount ? *recoveryStart : Time::UtcTicks());

    if (lives > m_MaxLives) FillLives();
}

void LivesManager::savePreferences() const {
    Preferences::SetInt(MAX_LIVES_SAVEKEY, m_MaxLives);
    Preferences::SetInt(LIVES_SAVEKEY, lives);
    Preferences::SetString(RECOVERY_TIME_SAVEKEY, std::to_string(m_RecoveryStart.Stored(recoveryStartTime)));
    Preferences::SetString(INFINITE_LIVES_TIME_SAVEKEY,
                           std::to_string(m_InfiniteStart.Stored(infiniteLivesStartTime)));
    Preferences::SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    Preferences::SetString(CLOCK_SAVEKEY, c_UtcClock);
    Guarded("Could not save LivesManager preferences", Preferences::Save);
}

void LivesManager::initTimer() {
    const int64_t now = Time::UtcTicks();
    bringStartsTo(now);
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime(now);
    if (!HasInfiniteLives()) secondsToNextLife = calculateLifeRecovery(now);
    savePreferences();
    calculateSteps = true;
    notifyAll();
}

// A start that lies ahead of the clock, which has been set back, is brought to it, so that no wait is ever longer
// than one period.
void LivesManager::bringStartsTo(int64_t now) {
    m_RecoveryStart.Bring(recoveryStartTime, now);
    m_InfiniteStart.Bring(infiniteLivesStartTime, now);
}

void LivesManager::BroughtStart::Bring(int64_t& start, int64_t now) {
    const bool isAsBrought = from && start == to;
    // The clock has been set right again.
    if (isAsBrought && *from <= now) {
        start = *from;
        from.reset();
        return;
    }
    if (start <= now) return;
    // Brought again, it still stands for the start that was stored.
    if (!isAsBrought) from = start;
    start = to = now;
}

void LivesManager::BroughtStart::Set(int64_t& start, int64_t value) {
    start = value;
    from.reset();
}

// Until the start moves on, the one that was stored is kept, so that a clock set right again finds the wait where
// it was, and not the time between the two settings waited.
int64_t LivesManager::BroughtStart::Stored(int64_t start) const { return from && start == to ? *from : start; }

double LivesManager::calculateRemainingInfiniteLivesTime(int64_t now) const {
    if (infiniteLivesMinutes == 0) return 0;
    const double remaining = infiniteLivesMinutes * c_SecondsPerMinute - SecondsOf(now - infiniteLivesStartTime);
    return ToWholeMilliseconds(std::max(remaining, 0.0));
}

// Credits the lives that have come due, and gives the time until the next.
double LivesManager::calculateLifeRecovery(int64_t now) {
    if (HasMaxLives()) return 0;
    const int64_t period = TicksToRecover();
    const int64_t due = (now - recoveryStartTime) / period;
    const int credited = static_cast<int>(std::min<int64_t>(due, m_MaxLives - lives));
    lives += credited;
    // The start moves on by whole periods only, so the time already waited for the next life is kept.
    if (credited > 0) m_RecoveryStart.Set(recoveryStartTime, recoveryStartTime + credited * period);
    return HasMaxLives() ? 0 : ToWholeMilliseconds(SecondsOf(period - (now - recoveryStartTime)));
}

void LivesManager::stepRecoveryTime() {
    const int64_t now = Time::UtcTicks();
    bringStartsTo(now);
    const int livesBefore = lives;
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime(now);
        if (!HasInfiniteLives()) {
            infiniteLivesMinutes = 0;
            m_InfiniteStart.Set(infiniteLivesStartTime, 0);
            notifyLivesChanged();
        }
    } else if (HasMaxLives()) {
        return;
    } else {
        secondsToNextLife = calculateLifeRecovery(now);
    }
    if (lives != livesBefore) savePreferences();
    if (lives != livesBefore) notifyLivesChanged();
    notifyRecoveryTimeChanged();
}

void LivesManager::startRecovery() {
    m_RecoveryStart.Set(recoveryStartTime, Time::UtcTicks());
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
    m_LivesRefillPanel->SetMaxLives(m_MaxLives);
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
