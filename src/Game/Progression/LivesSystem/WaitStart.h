// When a wait began, read off two clocks: the wall clock, which the player can set, and the boot clock, which they
// cannot. Within one boot a wait is measured by the boot clock, so that no setting of the date stretches or
// shortens it. Only across a reboot, or on a device without a boot clock, does the wall clock measure it.
#pragma once

#include <cstdint>
#include <optional>

namespace Velmora::UI {

class WaitStart {
public:
    // Both clocks, read at one moment. The boot clock's reading is of the current boot.
    struct Clocks {
        int64_t utcTicks = 0;
        std::optional<int64_t> bootTicks;

        static Clocks Read();
    };

    // `bootTicks` is the start on the current boot's clock, where that is known.
    WaitStart(int64_t utcTicks, std::optional<int64_t> bootTicks) : m_UtcTicks(utcTicks), m_BootTicks(bootTicks) {}
    static WaitStart At(const Clocks& now) { return {now.utcTicks, now.bootTicks}; }

    // The time waited by `now`; never less than none.
    int64_t Elapsed(const Clocks& now) const;
    // Where the boot clock cannot measure the wait, the wall clock's measure is taken, and the start is noted on
    // the boot clock, so that from then on no setting of the date moves it. A start that lies ahead of the wall
    // clock is brought to now. True when the start has changed and is to be stored.
    bool Settle(const Clocks& now);
    // On by `ticks`: what was waited beyond them counts towards the next wait.
    void MoveOn(int64_t ticks);

    int64_t UtcTicks() const { return m_UtcTicks; }
    std::optional<int64_t> BootTicks() const { return m_BootTicks; }

private:
    // A boot clock that reads less than the start belongs to another boot, whatever its name.
    bool IsMeasuredByBoot(const Clocks& now) const {
        return m_BootTicks && now.bootTicks && *m_BootTicks <= *now.bootTicks;
    }

    int64_t m_UtcTicks;
    std::optional<int64_t> m_BootTicks;
};

}  // namespace Velmora::UI
