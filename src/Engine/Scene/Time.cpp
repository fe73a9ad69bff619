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

int64_t Time::LocalTicks() {
    if (const auto& clock = Runtime::Current().Settings().localTicks) return clock();

    constexpr int64_t c_SecondsBefore1970 = 62'135'596'800;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, c_TicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           (c_SecondsBefore1970 + local.tm_gmtoff) * c_TicksPerSecond;
}
