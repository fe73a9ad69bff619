#include "Game/Progression/LivesSystem/CountdownText.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Velmora::UI {

std::string CountdownText(double seconds, bool simpleHours) {
    using namespace std::chrono_literals;
    using Days = std::chrono::duration<int64_t, std::ratio<86'400>>;
    constexpr Days c_HourlessDays(100);
    constexpr Days c_MostDays(999);
    // Clamped before it is converted, so that no stored length can overflow it.
    const double shown =
        std::clamp(seconds, 0.0, static_cast<double>(std::chrono::seconds(c_MostDays + Days(1)).count()));
    const std::chrono::milliseconds span(std::llround(shown * 1000));
    if (simpleHours && span > 1h && span < 100h) {
        const auto hours = static_cast<float>(span / 1.0h);
        return fmt::format(">{:.0f} hr", std::nearbyint(hours));
    }

    const auto minutesAndSeconds = fmt::format("{:02}:{:02}", span % 1h / 1min, span % 1min / 1s);
    if (span < 1h) return minutesAndSeconds;
    if (span < 24h) return fmt::format("{:02}:{}", span / 1h, minutesAndSeconds);
    const auto days = std::chrono::floor<Days>(span);
    if (days < c_HourlessDays) return fmt::format("{}d {:02}h", days.count(), (span - days) / 1h);
    if (days <= c_MostDays) return fmt::format("{}d", days.count());
    return fmt::format("{}d+", c_MostDays.count());
}

}  // namespace Velmora::UI
