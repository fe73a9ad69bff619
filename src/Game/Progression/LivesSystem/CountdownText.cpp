#include "Game/Progression/LivesSystem/CountdownText.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Velmora::UI {

std::string CountdownText(double seconds, bool simpleHours) {
    using namespace std::chrono_literals;
    const std::chrono::milliseconds span(std::llround(std::max(seconds, 0.0) * 1000));
    if (simpleHours && span > 1h) {
        const auto hours = static_cast<float>(span / 1.0h);
        return fmt::format(">{:.0f} hr", std::nearbyint(hours));
    }

    const auto minutesAndSeconds = fmt::format("{:02}:{:02}", span % 1h / 1min, span % 1min / 1s);
    if (span < 1h) return minutesAndSeconds;
    if (span < 24h) return fmt::format("{:02}:{}", span / 1h, minutesAndSeconds);
    return fmt::format("{}.{:02}:{}", span / 24h, span % 24h / 1h, minutesAndSeconds);
}

}  // namespace Velmora::UI
