#include "Engine/Scene/Time.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include "Engine/Runtime.h"

double Time::Now() { return Runtime::Current().Clock().now; }
float Time::Delta() { return Runtime::Current().Clock().delta; }
double Time::RealNow() { return Runtime::Current().Clock().realNow; }
float Time::UnscaledDelta() { return Runtime::Current().Clock().unscaledDelta; }
uint64_t Time::FrameNumber() { return Runtime::Current().Clock().frame; }
void Time::SetScale(float scale) { Runtime::Current().Clock().scale = scale; }

namespace {

constexpr int64_t c_SecondsBefore1970 = 62'135'596'800;

// Read once: a process never outlives its boot.
const std::string& DeviceBootId() {
    static const std::string id = [] {
        std::string line;
#ifdef CLOCK_BOOTTIME
        std::ifstream("/proc/sys/kernel/random/boot_id") >> line;
#endif
        return line;
    }();
    return id;
}

}  // namespace

int64_t Time::UtcTicks() {
    if (const auto& clock = Runtime::Current().Settings().utcTicks) return clock();

    using Ticks = std::chrono::duration<int64_t, std::ratio<1, c_TicksPerSecond>>;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Ticks>(now).count() + c_SecondsBefore1970 * c_TicksPerSecond;
}

int64_t Time::UtcFromLocalTicks(int64_t localTicks) {
    // The local date and time, taken apart as if they were UTC, and put together again in the local zone.
    const std::time_t wallSeconds = localTicks / c_TicksPerSecond - c_SecondsBefore1970;
    std::tm wall{};
    if (!gmtime_r(&wallSeconds, &wall)) return localTicks;
    wall.tm_isdst = -1;
    const std::time_t utcSeconds = std::mktime(&wall);
    if (utcSeconds == -1) return localTicks;
    return localTicks - (wallSeconds - utcSeconds) * c_TicksPerSecond;
}

namespace {

std::optional<int64_t> DeviceBootTicks() {
    // Without the boot's name a reading could not be compared with a stored one.
    if (DeviceBootId().empty()) return {};
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return int64_t{now.tv_sec} * Time::c_TicksPerSecond +
               now.tv_nsec / (1'000'000'000 / Time::c_TicksPerSecond);
    }
#endif
    return {};
}

}  // namespace

std::optional<int64_t> Time::BootTicks() {
    const auto& clock = Runtime::Current().Settings().bootTicks;
    const auto ticks = clock ? clock() : DeviceBootTicks();
    // The boot clock starts from nought at every boot, so a reading of decades is not its own: a tool that fakes
    // the clocks has it read the calendar.
    constexpr int64_t c_LongestUptime = int64_t{10} * 365 * 24 * 3600 * c_TicksPerSecond;
    if (ticks && (*ticks < 0 || *ticks > c_LongestUptime)) return {};
    return ticks;
}

std::string Time::BootId() {
    if (const auto& id = Runtime::Current().Settings().bootId) return id();
    return DeviceBootId();
}
