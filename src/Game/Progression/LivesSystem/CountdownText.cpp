#include "Game/Progression/LivesSystem/CountdownText.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Velmora::UI {

std::string CountdownText(double seconds, bool simpleHours) {
    using namespace std::chrono_literals;
    using Days = std::chrono::duration<int64_t, std::ratio<86'400>>;
    // As many days as the eight characters can tell, and far within the range of the milliseconds.
    constexpr Days c_MostDays(9'999'999);
    // ">99 hr" is as wide as "01:30:00"; beyond it the days are told.
    constexpr auto c_LongestSimpleHours = 100h;
    // Clamped before it is converted, so that no stored length can overflow it.
    const double shown = std::clamp(seconds, 0.0, static_cast<double>(std::chrono::seconds(c_MostDays).count()));
    const std::chrono::milliseconds span(std::llround(shown * 1000));
    if (simpleHours && span > 1h && span < c_LongestSimpleHours) {
        const auto hours = static_cast<float>(span / 1.0h);
        return fmt::format(">{:.0f} hr", std::nearbyint(hours));
    }

    const auto minutesAndSeconds = fmt::format("{:02}:{:02}", span % 1h / 1min, span % 1min / 1s);
    if (span < 1h) return minutesAndSeconds;
    if (span < 24h) return fmt::format("{:02}:{}", span / 1h, minutesAndSeconds);
    // The first eight characters of the days, the hours and the rest.
    return fmt::format("{}.{:02}:{}", span / 24h, span % 24h / 1h, minutesAndSeconds).substr(0, 8);
}

}  // namespace Velmora::UI
