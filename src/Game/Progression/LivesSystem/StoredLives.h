// The lives as they are kept in the preferences between runs: the count and its maximum, when the recovery of the
// next life began, and when an infinite period began and how many minutes it runs. A start is kept in UTC ticks
// and, where the device has a boot clock, in ticks of that too, with the name of the boot that they belong to; the
// countdowns are never kept, since they follow from the starts and the clocks (see LifeRecovery).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Progression/LivesSystem/WaitStart.h"

namespace Velmora::UI {

struct StoredLives {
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

    // What is stored, read as its keys mean. A value that is missing, or cannot be true, counts as missing: then
    // the maximum is `defaultMaxLives`, the lives are full with their recovery begun `now`, and no period runs. A
    // start of another boot keeps only its reading of the wall clock. A count above its maximum is read as it is.
    static StoredLives Load(int defaultMaxLives, const WaitStart::Clocks& now);
    // Writes every key, leaving it to the caller to save the preferences.
    void Store() const;
    // Deletes the keys, so that the next Load reads a first start.
    static void Erase();

    // Settles both starts at `now` (see WaitStart::Settle); true when one has changed and is to be stored.
    bool Settle(const WaitStart::Clocks& now);

    // Holds a maximum to one life at least and c_MostLives at most, with a warning that names `what` it was.
    static int LimitedMaxLives(int64_t maxLives, const char* what);

    int maxLives = 1;
    int lives = 0;
    WaitStart recoveryStartTime{0, std::nullopt};
    // Empty when no period runs.
    std::optional<WaitStart> infiniteLivesStartTime;
    int infiniteLivesMinutes = 0;
    // Of the boot that the starts' boot clock readings belong to; empty where there is no boot clock.
    std::string bootId;
};

}  // namespace Velmora::UI
