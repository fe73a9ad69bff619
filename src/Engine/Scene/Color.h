// A colour as it is seen on the screen (sRGB), with straight alpha.
#pragma once

#include <cstdint>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask, so bits above the lowest 24 are ignored. 0xFF8000
        // gives 255, 128 and 0, hence 1, about 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    // Each argument runs from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The operators treat alpha like the other channels and clamp nothing: white plus white has
    // alpha 2, and halving a colour halves its opacity too.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color c_White{1, 1, 1, 1};
inline constexpr Color c_Black{0, 0, 0, 1};
inline constexpr Color c_Red{1, 0, 0, 1};
// Its hidden channels are black, so a Lerp from it to c_White passes through half-transparent
// grey.
inline constexpr Color c_Clear{0, 0, 0, 0};
