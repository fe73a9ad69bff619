// Reads UTF-8 text one character at a time.
#pragma once

#include <string_view>

inline constexpr char32_t c_ReplacementCharacter = U'\uFFFD';

// Takes the first character off a text that is not empty. A malformed one reads as c_ReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);
