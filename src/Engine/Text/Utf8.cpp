/*
 * Decodes by counting the leading one bits of the first byte; each call takes at least that byte,
 * so a loop over a text ends.
 */
#include "Engine/Text/Utf8.h"

#include <bit>
#include <cstdint>

namespace {

constexpr int c_LongestCharacter = 4;

uint8_t TakeByte(std::string_view& text) {
    const auto byte = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const uint8_t lead = TakeByte(text);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > c_LongestCharacter) return c_ReplacementCharacter;

    // For 0xC3 0xA9 the length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as a lead by the next
        // call.
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return c_ReplacementCharacter;
        character = character << 6 | (TakeByte(text) & 0x3Fu);
    }
    return character;
}
