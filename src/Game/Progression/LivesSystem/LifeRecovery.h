// How stored lives stand at one moment by the device's two clocks: how many lives have come due since the recovery
// of the next began, and how long the one after has yet to come. Each wait is measured as WaitStart measures it: by
// the boot clock within one boot, so that no setting of the date stretches or shortens it, and by the wall clock
// across a reboot, or where there is no boot clock, never as less than nothing.
#pragma once

#include <cstdint>

#include "Game/Progression/LivesSystem/StoredLives.h"

namespace Velmora::UI {

struct LifeRecovery {
    // No more than are missing.
    int credited = 0;
    // In seconds, to the whole millisecond, from the last life credited; 0 once the lives are full.
    double secondsToNextLife = 0;
};

// Where a life takes `ticksPerLife` to come back.
LifeRecovery RecoveryAt(const StoredLives& lives, const WaitStart::Clocks& now, int64_t ticksPerLife);

// What is left of the infinite period, in seconds to the whole millisecond; 0 where none runs or it has run out.
double InfiniteSecondsAt(const StoredLives& lives, const WaitStart::Clocks& now);

}  // namespace Velmora::UI
