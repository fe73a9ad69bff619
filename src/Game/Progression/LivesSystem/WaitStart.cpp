#include "Game/Progression/LivesSystem/WaitStart.h"

#include <algorithm>
#include <utility>

#include "Engine/Scene/Time.h"

namespace Velmora::UI {

WaitStart::Clocks WaitStart::Clocks::Read() { return {Time::UtcTicks(), Time::BootTicks()}; }

int64_t WaitStart::Elapsed(const Clocks& now) const {
    if (IsMeasuredByBoot(now)) return *now.bootTicks - *m_BootTicks;
    return std::max<int64_t>(now.utcTicks - m_UtcTicks, 0);
}

bool WaitStart::Settle(const Clocks& now) {
    if (IsMeasuredByBoot(now)) return false;
    const int64_t waited = Elapsed(now);
    const bool isAhead = m_UtcTicks > now.utcTicks;
    if (isAhead) m_UtcTicks = now.utcTicks;
    // Where the boot clock cannot be read just now, a reading that the start has is kept for when it can again.
    if (!now.bootTicks) return isAhead;
    const int64_t bootTicks = *now.bootTicks - waited;
    return isAhead || std::exchange(m_BootTicks, bootTicks) != bootTicks;
}

void WaitStart::MoveOn(int64_t ticks) {
    m_UtcTicks += ticks;
    if (m_BootTicks) *m_BootTicks += ticks;
}

}  // namespace Velmora::UI
