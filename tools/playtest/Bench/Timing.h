// Wall time, and the ranks of a series of times.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <class Action>
double MillisecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The least of the values that no more than 100 - `percent` in a hundred exceed.
inline double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() * percent + 99) / 100 - 1);
}

inline double Median(std::vector<double> values) { return Percentile(std::move(values), 50); }
