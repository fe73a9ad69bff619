// Arithmetic for counts that the player keeps, which stop at the ends of `int` instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int SaturatingAdd(int count, int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(count + amount, Limits::min(), Limits::max()));
}
