/*
 * Converts hue, saturation and value to an opaque colour by reading one piecewise linear curve at
 * three offsets.
 */
#include "Engine/Scene/Color.h"

#include "Engine/Scene/Math.h"

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        const float k = std::fmod(sector + hue * 6, 6.0f);
        // For hue 1/3 at full saturation and value, k is 1, 5 and 3, which gives 0, 1 and 0:
        // green.
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}
