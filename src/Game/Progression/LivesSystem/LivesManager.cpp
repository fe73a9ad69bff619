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

// A stored value that cannot be read, or cannot be true, counts as missing.
std::optional<int> StoredInt(const char* key, int least) {
    const int value = Preferences::GetInt(key, least - 1);
    return value >= least ? std::optional(value) : std::nullopt;
}

std::optional<int64_t> StoredTicks(const char* key) {
    return WholeNumberIn<int64_t>(Preferences::GetString(key), 0, c_LatestTick);
}

// Negative when the clock has been set back.
double SecondsSince(int64_t ticks) {
    return static_cast<double>(Time::LocalTicks() - ticks) / Time::c_TicksPerSecond;
}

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

double LivesManager::SecondsToRecover() const { return MinutesToRecover * c_SecondsPerMinute; }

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
    if (secondsToNextLife <= 0) recoveryStartTime = Time::LocalTicks();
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
    m_MaxLives = std::max(SaturatingAdd(m_MaxLives, quantity), 1);
    lives = std::min(lives, m_MaxLives);
    if (fillLives) FillLives();
    savePreferences();
    initTimer();
}

void LivesManager::GiveInifinite(int minutes) {
    if (minutes <= 0) return;
    if (!HasInfiniteLives()) {
        FillLives();
        infiniteLivesStartTime = Time::LocalTicks();
        infiniteLivesMinutes = 0;
    }
    infiniteLivesMinutes = SaturatingAdd(infiniteLivesMinutes, minutes);
    remainingSecondsWithInfiniteLives += minutes * c_SecondsPerMinute;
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
    m_MaxLives = StoredInt(MAX_LIVES_SAVEKEY, 1).value_or(DefaultMaxLives);

    const auto periodStart = StoredTicks(INFINITE_LIVES_TIME_SAVEKEY);
    const auto periodMinutes = StoredInt(INFINITE_LIVES_MINUTES_SAVEKEY, 0);
    const bool hasPeriod = periodStart && periodMinutes;
    infiniteLivesStartTime = hasPeriod ? *periodStart : 0;
    infiniteLivesMinutes = hasPeriod ? *periodMinutes : 0;

    const auto count = StoredInt(LIVES_SAVEKEY, 0);
    const auto recoveryStart = StoredTicks(RECOVERY_TIME_SAVEKEY);
    const bool hasCount = count && recoveryStart;
    lives = hasCount ? *count : m_MaxLives;
    recoveryStartTime = hasCount ? *recoveryStart : Time::LocalTicks();

    if (lives > m_MaxLives) FillLives();
}

void LivesManager::savePreferences() const {
    Preferences::SetInt(MAX_LIVES_SAVEKEY, m_MaxLives);
    Preferences::SetInt(LIVES_SAVEKEY, lives);
    Preferences::SetString(RECOVERY_TIME_SAVEKEY, std::to_string(recoveryStartTime));
    Preferences::SetString(INFINITE_LIVES_TIME_SAVEKEY, std::to_string(infiniteLivesStartTime));
    Preferences::SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    Guarded("Could not save LivesManager preferences", Preferences::Save);
}

void LivesManager::initTimer() {
    remainingSecondsWithInfiniteLives = calculateRemainingInfiniteLivesTime();
    if (!HasInfiniteLives()) secondsToNextLife = calculateLifeRecovery();
    calculateSteps = true;
    notifyAll();
}

double LivesManager::calculateRemainingInfiniteLivesTime() const {
    if (infiniteLivesMinutes == 0) return 0;
    const double remaining = infiniteLivesMinutes * c_SecondsPerMinute - SecondsSince(infiniteLivesStartTime);
    return ToWholeMilliseconds(std::max(remaining, 0.0));
}

// Credits the lives that came due while nobody counted, and gives the time until the next.
double LivesManager::calculateLifeRecovery() {
    const double due = std::floor(SecondsSince(recoveryStartTime) / SecondsToRecover());
    const int credited = static_cast<int>(std::clamp<double>(due, 0, m_MaxLives - lives));
    lives += credited;
    // The start moves on by whole periods only, so the time already waited for the next life is kept.
    recoveryStartTime += std::llround(credited * SecondsToRecover() * Time::c_TicksPerSecond);
    savePreferences();
    return HasMaxLives() ? 0 : ToWholeMilliseconds(SecondsToRecover() - SecondsSince(recoveryStartTime));
}

void LivesManager::stepRecoveryTime() {
    if (HasInfiniteLives()) {
        remainingSecondsWithInfiniteLives = std::max(remainingSecondsWithInfiniteLives - Time::Delta(), 0.0);
        // Also when it runs out exactly at a frame, or the counter would go on showing the infinite sign.
        if (!HasInfiniteLives()) {
            infiniteLivesMinutes = 0;
            infiniteLivesStartTime = 0;
            notifyLivesChanged();
        }
    } else if (HasMaxLives()) {
        return;
    } else if (secondsToNextLife > 0) {
        secondsToNextLife -= Time::Delta();
    } else {
        GiveOneLife();
        notifyLivesChanged();
        secondsToNextLife = HasMaxLives() ? 0 : SecondsToRecover();
    }
    notifyRecoveryTimeChanged();
}

void LivesManager::startRecovery() {
    recoveryStartTime = Time::LocalTicks();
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
