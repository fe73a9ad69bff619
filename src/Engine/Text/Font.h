// The game's one typeface: the measures of its glyphs, as shares of the font size, and their distance fields.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/Math.h"

struct Glyph {
    // Its place among the font's glyphs.
    size_t index = 0;
    float advance = 0;
    // The rectangle of its distance field, from the pen on the baseline.
    Bounds2 bounds;
    // Zero for a glyph that draws nothing.
    Vec2i fieldSize{0};
};

class Font {
public:
    // A distance field has this many texels per font size, and runs from 0 to 1 over twice the spread.
    static constexpr int c_FieldResolution = 72;
    static constexpr int c_FieldSpread = 14;

    // Loaded on first use and kept until the process ends.
    static const Font& Get();

    // A character that the font lacks is shown as a question mark.
    const Glyph& Find(char32_t character) const;
    std::span<const Glyph> Glyphs() const { return m_Glyphs; }
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapitalHeight() const { return m_CapitalHeight; }

    // The texels of a glyph's field, bottom row first. Several threads may call it at once.
    std::vector<uint8_t> DrawField(const Glyph& glyph) const;

private:
    explicit Font(std::string file);

    std::string m_File;
    std::vector<Glyph> m_Glyphs;
    std::vector<float> m_Kerning;  // a row for each left glyph
    float m_CapitalHeight = 0;
};
