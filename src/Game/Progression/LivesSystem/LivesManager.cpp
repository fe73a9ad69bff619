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

// A start is stored on the wall clock, as UTC or local ticks, and where there is a boot clock on that too. Tick 0
// on the wall clock stands for no start at all.
std::optional<WaitStart> StoredStart(const char* key, const char* bootKey, bool isUtc, bool isThisBoot) {
    const auto ticks = WholeNumberIn<int64_t>(Preferences::GetString(key), 1, c_LatestTick);
    if (!ticks) return {};
    const auto bootTicks =
        isThisBoot ? WholeNumberIn<int64_t>(Preferences::GetString(bootKey), -c_LatestTick, c_LatestTick)
                   : std::nullopt;
    return WaitStart(isUtc ? *ticks : Time::UtcFromLocalTicks(*ticks), bootTicks);
}

void StoreStart(const char* key, const char* bootKey, const std::optional<WaitStart>& start) {
    Preferences::SetString(key, std::to_string(start ? start->UtcTicks() : 0));
    const auto bootTicks = start ? start->BootTicks() : std::nullopt;
    bootTicks ? Preferences::SetString(bootKey, std::to_string(*bootTicks)) : Preferences::DeleteKey(bootKey);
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
    if (secondsToNextLife <= 0) m_RecoveryStart = WaitStart::At(WaitStart::Clocks::Read());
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
    const auto now = WaitStart::Clocks::Read();
    if (!HasInfiniteLives()) {
        FillLives();
        m_InfiniteStart = WaitStart::At(now);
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
                            INFINITE_LIVES_MINUTES_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY,
                            INFINITE_LIVES_BOOT_TIME_SAVEKEY, BOOT_ID_SAVEKEY}) {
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
    m_BootId = Time::BootId();
    const bool isThisBoot = !m_BootId.empty() && Preferences::GetString(BOOT_ID_SAVEKEY) == m_BootId;

    const auto periodStart =
        StoredStart(INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_BOOT_TIME_SAVEKEY, isUtc, isThisBoot);
    const auto periodMinutes = StoredInt(INFINITE_LIVES_MINUTES_SAVEKEY, 1);
    const bool hasPeriod = periodStart && periodMinutes;
    m_InfiniteStart = hasPeriod ? periodStart : std::nullopt;
    infiniteLivesMinutes = hasPeriod ? *periodMinutes : 0;

    const auto now = WaitStart::Clocks::Read();
    const auto count = StoredInt(LIVES_SAVEKEY, 0);
    const auto recoveryStart = StoredStart(RECOVERY_TIME_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY, isUtc, isThisBoot);
    const bool hasCount = count && recoveryStart;
    lives = hasCount ? *count : m_MaxLives;
    m_RecoveryStart = hasCount ? *recoveryStart : WaitStart::At(now);

    settleStarts(now);
    if (lives > m_MaxLives) FillLives();
}

void LivesManager::savePreferences() const {
    Preferences::SetInt(MAX_LIVES_SAVEKEY, m_MaxLives);
    Preferences::SetInt(LIVES_SAVEKEY, lives);
    StoreStart(RECOVERY_TIME_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY, m_RecoveryStart);
    StoreStart(INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_BOOT_TIME_SAVEKEY, m_InfiniteStart);
    Preferences::SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    Preferences::SetString(CLOCK_SAVEKEY, c_UtcClock);
    m_BootId.empty() ? Preferences::DeleteKey(BOOT_ID_SAVEKEY) : Preferences::SetString(BOOT_ID_SAVEKEY, m_BootId);
    Guarded("Could not save LivesManager preferences", Preferences::Save);
}

void LivesManager::initTimer() {
    const auto now = WaitStart::Clocks::Read();
    settleStarts(now);
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime(now);
    if (!HasInfiniteLives()) secondsToNextLife = calculateLifeRecovery(now);
    savePreferences();
    calculateSteps = true;
    notifyAll();
}

bool LivesManager::settleStarts(const WaitStart::Clocks& now) {
    const bool isRecoveryMoved = m_RecoveryStart.Settle(now);
    return (m_InfiniteStart && m_InfiniteStart->Settle(now)) || isRecoveryMoved;
}

double LivesManager::calculateRemainingInfiniteLivesTime(const WaitStart::Clocks& now) const {
    if (!m_InfiniteStart) return 0;
    const double remaining = infiniteLivesMinutes * c_SecondsPerMinute - SecondsOf(m_InfiniteStart->Elapsed(now));
    return ToWholeMilliseconds(std::max(remaining, 0.0));
}

// Credits the lives that have come due, and gives the time until the next.
double LivesManager::calculateLifeRecovery(const WaitStart::Clocks& now) {
    if (HasMaxLives()) return 0;
    const int64_t period = TicksToRecover();
    const int64_t due = m_RecoveryStart.Elapsed(now) / period;
    const int credited = static_cast<int>(std::min<int64_t>(due, m_MaxLives - lives));
    lives += credited;
    // The start moves on by whole periods only, so the time already waited for the next life is kept.
    m_RecoveryStart.MoveOn(credited * period);
    return HasMaxLives() ? 0 : ToWholeMilliseconds(SecondsOf(period - m_RecoveryStart.Elapsed(now)));
}

void LivesManager::stepRecoveryTime() {
    const auto now = WaitStart::Clocks::Read();
    const bool isSettled = settleStarts(now);
    const int livesBefore = lives;
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime(now);
        if (!HasInfiniteLives()) {
            infiniteLivesMinutes = 0;
            m_InfiniteStart.reset();
            notifyLivesChanged();
        }
    } else if (HasMaxLives()) {
        if (isSettled) savePreferences();
        return;
    } else {
        secondsToNextLife = calculateLifeRecovery(now);
    }
    if (lives != livesBefore || isSettled) savePreferences();
    if (lives != livesBefore) notifyLivesChanged();
    notifyRecoveryTimeChanged();
}

void LivesManager::startRecovery() {
    m_RecoveryStart = WaitStart::At(WaitStart::Clocks::Read());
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
