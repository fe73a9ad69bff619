// Reads JSON that cannot be trusted.
#pragma once

#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

// Throws std::runtime_error with a short, one-line reason for a text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

// Whether it is a number of that kind between the two, so that converting it is safe.
bool IsIntIn(const Json& value, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max());
bool IsFloatIn(const Json& value, float min, float max = std::numeric_limits<float>::max());
