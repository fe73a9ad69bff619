#include "Engine/Storage/Json.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

// Copying and writing a value recurse, so its depth must be bounded.
constexpr int c_DeepestNesting = 64;

[[noreturn]] void RefuseAt(std::string_view text, size_t offset, std::string_view reason) {
    const std::string_view before = text.substr(0, offset);
    const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    throw std::runtime_error(fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                                         before.size() - lineStart + 1, reason));
}

void CheckCharacters(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The parser would take it for the end of the text.
        if (c == '\0') RefuseAt(text, i, "not valid JSON");
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > c_DeepestNesting) RefuseAt(text, i, "nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckCharacters(text);
    // The library's own messages quote the input, which may be endless or unprintable.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        RefuseAt(text, std::max<size_t>(error.byte, 1) - 1, "not valid JSON");
    } catch (const Json::out_of_range&) {
        throw std::runtime_error("a number is too large");
    }
}

bool IsIntIn(const Json& value, int min, int max) {
    return value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max;
}

bool IsFloatIn(const Json& value, float min, float max) {
    if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<float>::max()) return false;
    return value.get<float>() >= min && value.get<float>() <= max;
}
