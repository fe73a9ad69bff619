#include <gmock/gmock.h>

#include "Engine/Storage/Json.h"

namespace {

std::string Nested(int depth, std::string_view inside = "0") {
    return std::string(static_cast<size_t>(depth), '[') + std::string(inside) +
           std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonTest, TheDepthIsCountedOutsideTextsOnly) {
    const std::string deep = std::string(65, '[');
    const struct {
        std::string text;
        bool isRefused;
    } cases[] = {
        {Nested(64), false},
        {Nested(65), true},
        // Brackets inside a text, also after an escaped quote, are letters.
        {R"(["\")" + deep + R"("])", false},
        // An escaped backslash ends with the quote after it, so what follows is counted.
        {R"(["\\", )" + Nested(64) + "]", true},
        {R"(["\"", )" + Nested(64) + "]", true},
    };
    for (const auto& [text, isRefused] : cases) {
        if (isRefused) {
            EXPECT_THAT([&] { ParseJson(text); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nested too deeply")))
                << text;
        } else {
            EXPECT_NO_THROW(ParseJson(text)) << text;
        }
    }
}

}  // namespace
