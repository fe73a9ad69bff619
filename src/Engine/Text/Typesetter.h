// Sets a text in lines and makes its quads, for texts in the interface and labels in the world alike. It keeps its
// memory from one text to the next.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Render/QuadList.h"
#include "Engine/Text/TextLayout.h"

struct Glyph;

enum class TextAlignment { Left, Center, Right };

// What a text does that is wider than its rectangle even after wrapping.
enum class TextOverflow { Overflow, Shrink };

class Typesetter {
public:
    struct Format {
        Bounds2 box;
        float fontSize = 1;
        TextAlignment alignment = TextAlignment::Center;
        bool wraps = false;
        TextOverflow overflow = TextOverflow::Overflow;

        bool operator==(const Format&) const = default;
    };

    struct Ink {
        Color color;
        Color edgeColor;
        // As a share of the font size.
        float edgeWidth = 0;
    };

    void Set(std::string_view text, const Format& format);

    TextLayout& Layout() { return m_Layout; }
    Vec2 Size() const { return m_Size; }

    // Hands over the quads in the order of drawing. All edges come first, so that none covers a neighbouring
    // letter.
    template <class Take>
    void ForEachQuad(const Ink& ink, Take take) const {
        for (const bool isEdge : {true, false}) {
            if (isEdge && ink.edgeWidth <= 0) continue;
            for (size_t i = 0; i < m_Letters.size(); ++i) {
                if (m_Layout.characters[i].isVisible) take(MakeQuad(i, ink, isEdge));
            }
        }
    }

private:
    // Lengths are shares of the font size.
    struct Letter {
        char32_t character = 0;
        const Glyph* glyph = nullptr;
        std::optional<Color> color;
        size_t line = 0;
        float x = 0;
    };

    void Read(std::string_view text);
    void BreakLines(float width);
    // Fills the next line from the letter `first` on, and returns the first letter of the line after it.
    size_t FillLine(size_t first, float width);
    void Place(const Format& format, float fontSize);
    Quad MakeQuad(size_t index, const Ink& ink, bool isEdge) const;

    std::vector<Letter> m_Letters;
    std::vector<Color> m_OpenColors;
    std::vector<float> m_LineWidths;
    TextLayout m_Layout;
    Vec2 m_Size{0};
};
