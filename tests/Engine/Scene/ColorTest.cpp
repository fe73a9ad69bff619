/*
 * Converts hues, saturations and values to colours and compares the channels with a small
 * tolerance, while alpha must be exactly 1.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Color.h"

namespace {

TEST(ColorTest, HueSaturationAndValueGiveTheColourOfThatPlaceOnTheWheel) {
    // Hue runs from 0 to 1 round the wheel. At hue 0.5, saturation 0.5 and value 0.8, the lowest
    // channel is 0.8 * (1 - 0.5) = 0.4.
    const struct {
        float hue;
        float saturation;
        float value;
        Color expected;
    } cases[] = {
        {0, 1, 1, {1, 0, 0, 1}},
        {1.0f / 6, 1, 1, {1, 1, 0, 1}},
        {1.0f / 3, 1, 1, {0, 1, 0, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1, 1}},
        {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f, 1}},
        {0.9f, 0, 0.3f, {0.3f, 0.3f, 0.3f, 1}},
    };
    for (const auto& [hue, saturation, value, expected] : cases) {
        const Color color = Color::FromHsv(hue, saturation, value);
        EXPECT_NEAR(color.r, expected.r, 1e-5f) << hue;
        EXPECT_NEAR(color.g, expected.g, 1e-5f) << hue;
        EXPECT_NEAR(color.b, expected.b, 1e-5f) << hue;
        EXPECT_EQ(color.a, 1) << hue;
    }
}

}  // namespace
