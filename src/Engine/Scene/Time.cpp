#include "Engine/Scene/Time.h"

#include <chrono>
#include <ctime>

#include "Engine/Runtime.h"

double Time::Now() { return Runtime::Current().Clock().now; }
float Time::Delta() { return Runtime::Current().Clock().delta; }
double Time::RealNow() { return Runtime::Current().Clock().realNow; }
float Time::UnscaledDelta() { return Runtime::Current().Clock().unscaledDelta; }
uint64_t Time::FrameNumber() { return Runtime::Current().Clock().frame; }
void Time::SetScale(float scale) { Runtime::Current().Clock().scale = scale; }

namespace {

constexpr int64_t c_SecondsBefore1970 = 62'135'596'800;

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
