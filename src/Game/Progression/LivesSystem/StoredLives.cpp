/*
 * Reads the stored lives, brings their starts in line with the clocks, and writes them back. Load
 * turns each key into a value or nothing, and then accepts values in pairs: a count needs its
 * recovery start, and an infinite period needs both its start and its minutes. Boot clock readings
 * are used only when the stored boot name matches the current one. Store writes the starts as UTC
 * along with the mark that says so, and with the boot name that Load noted.
 */
#include "Game/Progression/LivesSystem/StoredLives.h"

#include <algorithm>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/WholeNumber.h"

namespace Velmora::UI {
namespace {

// The last moment of the year 9999.
constexpr int64_t c_LatestTick = 3'155'378'975'999'999'999;

// The default lies one below the least allowed value, so a missing key and a number that is too
// small both end as nothing. With a least of 1, a missing key reads as 0 and is refused.
std::optional<int> StoredInt(const char* key, int least) {
    const int value = Preferences::GetInt(key, least - 1);
    return value >= least ? std::optional(value) : std::nullopt;
}

// A start is stored on the wall clock, as UTC or local ticks, and where there is a boot clock on that too. Tick 0
// on the wall clock stands for no start at all.
std::optional<WaitStart> StoredStart(const char* key, const char* bootKey, bool isUtc, bool isThisBoot) {
    // The range begins at 1 so that the 0 which StoreStart writes for no start is read back as
    // none.
    const auto ticks = WholeNumberIn<int64_t>(Preferences::GetString(key), 1, c_LatestTick);
    if (!ticks) return {};
    // A start on the boot clock may be negative, because WaitStart::Settle subtracts the time
    // waited from the current reading: 250 ticks waited at a reading of 100 give -150.
    const auto bootTicks =
        isThisBoot ? WholeNumberIn<int64_t>(Preferences::GetString(bootKey), -c_LatestTick, c_LatestTick)
                   : std::nullopt;
    return WaitStart(isUtc ? *ticks : Time::UtcFromLocalTicks(*ticks), bootTicks);
}

void StoreStart(const char* key, const char* bootKey, const std::optional<WaitStart>& start) {
    Preferences::SetString(key, std::to_string(start ? start->UtcTicks() : 0));
    const auto bootTicks = start ? start->BootTicks() : std::nullopt;
    // The key is deleted rather than left, or a reading from an earlier start would be paired with
    // the new wall clock time.
    bootTicks ? Preferences::SetString(bootKey, std::to_string(*bootTicks)) : Preferences::DeleteKey(bootKey);
}

}  // namespace

StoredLives StoredLives::Load(int defaultMaxLives, const WaitStart::Clocks& now) {
    StoredLives stored;
    const auto storedMax = StoredInt(MAX_LIVES_SAVEKEY, 1);
    stored.maxLives = storedMax ? LimitedMaxLives(*storedMax, "A stored maximum")
                                : LimitedMaxLives(defaultMaxLives, "DefaultMaxLives");
    const bool isUtc = Preferences::GetString(CLOCK_SAVEKEY) == c_UtcClock;
    stored.bootId = Time::BootId();
    // With no boot name there is nothing to match, so the stored boot readings are dropped even if
    // the stored name is empty too.
    const bool isThisBoot = !stored.bootId.empty() && Preferences::GetString(BOOT_ID_SAVEKEY) == stored.bootId;

    const auto periodStart =
        StoredStart(INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_BOOT_TIME_SAVEKEY, isUtc, isThisBoot);
    const auto periodMinutes = StoredInt(INFINITE_LIVES_MINUTES_SAVEKEY, 1);
    if (periodStart && periodMinutes) {
        stored.infiniteLivesStartTime = periodStart;
        stored.infiniteLivesMinutes = *periodMinutes;
    }

    const auto count = StoredInt(LIVES_SAVEKEY, 0);
    const auto recoveryStart = StoredStart(RECOVERY_TIME_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY, isUtc, isThisBoot);
    // A count of 3 out of 5 without a readable recovery start is not kept: the lives then read as
    // 5.
    const bool hasCount = count && recoveryStart;
    stored.lives = hasCount ? *count : stored.maxLives;
    stored.recoveryStartTime = hasCount ? *recoveryStart : WaitStart::At(now);
    return stored;
}

void StoredLives::Store() const {
    Preferences::SetInt(MAX_LIVES_SAVEKEY, maxLives);
    Preferences::SetInt(LIVES_SAVEKEY, lives);
    StoreStart(RECOVERY_TIME_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY, recoveryStartTime);
    StoreStart(INFINITE_LIVES_TIME_SAVEKEY, INFINITE_LIVES_BOOT_TIME_SAVEKEY, infiniteLivesStartTime);
    Preferences::SetInt(INFINITE_LIVES_MINUTES_SAVEKEY, infiniteLivesMinutes);
    // Goes with the UTC ticks written above; without it the next Load would convert them as if
    // they were local.
    Preferences::SetString(CLOCK_SAVEKEY, c_UtcClock);
    bootId.empty() ? Preferences::DeleteKey(BOOT_ID_SAVEKEY) : Preferences::SetString(BOOT_ID_SAVEKEY, bootId);
}

void StoredLives::Erase() {
    for (const char* key : {MAX_LIVES_SAVEKEY, RECOVERY_TIME_SAVEKEY, LIVES_SAVEKEY, INFINITE_LIVES_TIME_SAVEKEY,
                            INFINITE_LIVES_MINUTES_SAVEKEY, RECOVERY_BOOT_TIME_SAVEKEY,
                            INFINITE_LIVES_BOOT_TIME_SAVEKEY, BOOT_ID_SAVEKEY}) {
        Preferences::DeleteKey(key);
    }
}

bool StoredLives::Settle(const WaitStart::Clocks& now) {
    // Settled on its own line, since inside the || below it could be skipped once the other start
    // had changed.
    const bool isRecoveryMoved = recoveryStartTime.Settle(now);
    return (infiniteLivesStartTime && infiniteLivesStartTime->Settle(now)) || isRecoveryMoved;
}

int StoredLives::LimitedMaxLives(int64_t maxLives, const char* what) {
    // Clamped in 64 bits before the cast, so a huge number becomes c_MostLives instead of wrapping
    // to some other int.
    const auto limited = static_cast<int>(std::clamp<int64_t>(maxLives, 1, c_MostLives));
    if (limited != maxLives) Log::Warning("{} of {} lives cannot be; it is taken as {}", what, maxLives, limited);
    return limited;
}

}  // namespace Velmora::UI
