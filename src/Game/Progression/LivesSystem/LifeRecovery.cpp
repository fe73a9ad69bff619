/*
 * Works out from the stored start times and one reading of the clocks what has come due and what
 * is left to wait. Neither function changes the stored lives; applying the credit and moving the
 * start on is up to the caller.
 */
#include "Game/Progression/LivesSystem/LifeRecovery.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Time.h"

namespace Velmora::UI {
namespace {

constexpr double c_SecondsPerMinute = 60;

double SecondsOf(int64_t ticks) { return static_cast<double>(ticks) / Time::c_TicksPerSecond; }

double ToWholeMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

}  // namespace

LifeRecovery RecoveryAt(const StoredLives& lives, const WaitStart::Clocks& now, int64_t ticksPerLife) {
    const int missing = lives.maxLives - lives.lives;
    if (missing <= 0) return {};
    const int64_t waited = lives.recoveryStartTime.Elapsed(now);
    // With 30 minutes a life, 70 minutes waited and 3 lives missing, 2 are credited; 10 minutes
    // count towards the third, which leaves 1200 seconds.
    const int credited = static_cast<int>(std::min<int64_t>(waited / ticksPerLife, missing));
    if (credited == missing) return {credited, 0};
    // What was waited beyond the credited lives counts towards the next.
    return {credited, ToWholeMilliseconds(SecondsOf(ticksPerLife - (waited - credited * ticksPerLife)))};
}

double InfiniteSecondsAt(const StoredLives& lives, const WaitStart::Clocks& now) {
    if (!lives.infiniteLivesStartTime) return 0;
    const double remaining =
        lives.infiniteLivesMinutes * c_SecondsPerMinute - SecondsOf(lives.infiniteLivesStartTime->Elapsed(now));
    return ToWholeMilliseconds(std::max(remaining, 0.0));
}

}  // namespace Velmora::UI
