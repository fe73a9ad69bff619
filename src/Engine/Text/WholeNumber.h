// Reads a number out of a text that cannot be trusted.
#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

// None unless all of the text is one decimal number from `min` to `max`.
template <std::integral T>
std::optional<T> WholeNumberIn(std::string_view text, T min, T max = std::numeric_limits<T>::max()) {
    T number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || number < min || number > max) return {};
    return number;
}
