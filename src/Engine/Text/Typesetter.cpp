/*
 * Turns tagged UTF-8 into letters, breaks them into lines and gives each visible one four
 * vertices, from which quads are made later. Set runs Read, BreakLines and Place in that order,
 * each working on what the one before left in the members. Widths and pen positions are shares of
 * the font size until Place scales them, so shrinking needs no second measuring. The letters and
 * the layout's characters share their indices.
 */
#include "Engine/Text/Typesetter.h"

#include <charconv>
#include <limits>

#include "Engine/Assets/AtlasPlan.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Utf8.h"

namespace {

constexpr float c_LineHeight = 1.15f;
// Lets a text fit a rectangle that was made from its own preferred size.
constexpr float c_WidthTolerance = 1e-3f;
// The field ends at 0.5 from the outline, and smoothing needs what lies just before that.
constexpr float c_WidestEdge = 0.42f;

constexpr std::string_view c_ColorTagStart = "<color=#";
constexpr size_t c_ColorDigits = 6;
constexpr std::string_view c_ColorEndTag = "</color>";

// Takes a <color=#RRGGBB> off the front of the text, when there is one.
std::optional<Color> TakeColorTag(std::string_view& text) {
    // The start is 8 characters long, so the closing bracket is expected at index 14.
    constexpr size_t c_Close = c_ColorTagStart.size() + c_ColorDigits;
    if (!text.starts_with(c_ColorTagStart) || text.size() <= c_Close || text[c_Close] != '>') return {};

    uint32_t rgb = 0;
    // Parsing stops at the first character that is no hex digit, so "12G456" is refused. The text
    // is cut only on success, so a malformed tag is shown as typed.
    if (std::from_chars(&text[c_ColorTagStart.size()], &text[c_Close], rgb, 16).ptr != &text[c_Close]) return {};
    text.remove_prefix(c_Close + 1);
    return Color::Hex(rgb);
}

// A line wider than the box has negative slack, so when centred it sticks out equally on both
// sides.
float ShareOfSlackBefore(TextAlignment alignment) {
    if (alignment == TextAlignment::Center) return 0.5f;
    return alignment == TextAlignment::Right ? 1 : 0;
}

}  // namespace

void Typesetter::Set(std::string_view text, const Format& format) {
    const float room = std::max(format.box.Size().x, 0.0f);
    Read(text);
    BreakLines(format.wraps ? room / format.fontSize + c_WidthTolerance : std::numeric_limits<float>::max());

    const float widest = m_LineWidths.empty() ? 0 : std::ranges::max(m_LineWidths);
    // A widest line of 12 font sizes at 48 needs 576; with room for 480, the size becomes 480 / 12
    // = 40. Shrinking implies that `widest` is above zero, so the division holds.
    const bool shrinks = format.overflow == TextOverflow::Shrink && widest * format.fontSize > room;
    const float fontSize = shrinks ? room / widest : format.fontSize;
    m_Size = Vec2(widest, static_cast<float>(m_LineWidths.size()) * c_LineHeight) * fontSize;
    Place(format, fontSize);
}

void Typesetter::Read(std::string_view text) {
    m_Letters.clear();
    m_OpenColors.clear();
    while (!text.empty()) {
        if (const auto color = TakeColorTag(text)) {
            m_OpenColors.push_back(*color);
        } else if (text.starts_with(c_ColorEndTag)) {
            text.remove_prefix(c_ColorEndTag.size());
            // Closing a tag brings back the colour around it; an end tag with nothing open is
            // dropped.
            if (!m_OpenColors.empty()) m_OpenColors.pop_back();
        } else {
            // A line break stays in the list with the space's glyph, so FillLine can still find
            // it.
            const char32_t character = TakeCharacter(text);
            // Control characters draw nothing.
            m_Letters.push_back({character, &Font::Get().Find(std::max(character, U' '))});
            if (!m_OpenColors.empty()) m_Letters.back().color = m_OpenColors.back();
        }
    }
}

void Typesetter::BreakLines(float width) {
    m_LineWidths.clear();
    // FillLine returns a start beyond `first`, so the loop ends. A line break at the very end adds
    // no empty line.
    for (size_t first = 0; first < m_Letters.size();) first = FillLine(first, width);
}

// Fills one line and returns where the next starts. Take "ab cd" with advances of 0.5, no kerning
// and a width of 2: at d the pen reaches 2.5, so the line keeps the width 1 of "ab" and 3 is
// returned. The next call then sets line and x of c and d anew. A word with nothing before it is
// not broken, but runs over the width.
size_t Typesetter::FillLine(size_t first, float width) {
    const size_t line = m_LineWidths.size();
    // Spaces at the end of a line do not count.
    float& filled = m_LineWidths.emplace_back(0);
    float pen = 0;
    size_t wordStart = first;
    float filledBeforeWord = 0;

    for (size_t i = first; i < m_Letters.size(); ++i) {
        Letter& letter = m_Letters[i];
        if (i > first) pen += Font::Get().Kerning(*m_Letters[i - 1].glyph, *letter.glyph);
        letter.line = line;
        letter.x = pen;
        pen += letter.glyph->advance;

        if (letter.character == U'\n') return i + 1;
        if (letter.character == U' ') {
            wordStart = i + 1;
            filledBeforeWord = filled;
        } else if (pen > width && filledBeforeWord > 0) {
            filled = filledBeforeWord;
            return wordStart;
        } else {
            filled = pen;
        }
    }
    return m_Letters.size();
}

// For a single line the line heights cancel out, and the baseline lies half a capital's height
// below the box's centre. Each further line raises the first baseline by half a line height.
void Typesetter::Place(const Format& format, float fontSize) {
    m_Layout.lines.clear();
    m_Layout.characters.clear();
    m_Layout.vertices.clear();

    // Capitals and digits are what the eye centres, whatever hangs below the baseline.
    const float firstBaseline =
        format.box.Center().y + (m_Size.y - (c_LineHeight + Font::Get().CapitalHeight()) * fontSize) / 2;
    for (size_t line = 0; line < m_LineWidths.size(); ++line) {
        m_Layout.lines.push_back({firstBaseline - static_cast<float>(line) * c_LineHeight * fontSize});
    }

    for (const Letter& letter : m_Letters) {
        const float slack = format.box.Size().x - m_LineWidths[letter.line] * fontSize;
        const Vec2 pen(format.box.min.x + slack * ShareOfSlackBefore(format.alignment) + letter.x * fontSize,
                       m_Layout.lines[letter.line].baseline);
        const bool isVisible = letter.glyph->fieldSize.x > 0;
        // Invisible characters get an entry too, which keeps the indices in step, but their
        // vertexIndex points at no vertices of their own.
        m_Layout.characters.push_back({isVisible, m_Layout.vertices.size(), pen.y, letter.line});
        if (!isVisible) continue;
        for (const Vec2 corner : letter.glyph->bounds.Corners())
            m_Layout.vertices.emplace_back(pen + corner * fontSize, 0);
    }
}

// The character must be visible. Positions come from the layout's vertices, so whatever moved them
// after Place shows in the quad.
Quad Typesetter::MakeQuad(size_t index, const Ink& ink, bool isEdge) const {
    constexpr float c_FieldUnitsPerFontSize = Font::c_FieldResolution / (2.0f * Font::c_FieldSpread);
    const Letter& letter = m_Letters[index];
    // A colour tag changes the colour but keeps the ink's alpha. The edge's alpha is multiplied by
    // it, so the edge fades along with the text.
    const Color color = isEdge ? ink.edgeColor.WithAlpha(ink.edgeColor.a * ink.color.a)
                               : letter.color.value_or(ink.color).WithAlpha(ink.color.a);
    // One font size is 72 / 28, about 2.57 field units: an edge of 0.09 becomes 0.23, while 0.2
    // would give 0.51 and is cut to 0.42.
    const float edgeWidth = isEdge ? std::min(ink.edgeWidth * c_FieldUnitsPerFontSize, c_WidestEdge) : 0;
    const auto uvs = AtlasPlan::Get().UvOf(*letter.glyph).Corners();

    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {
            m_Layout.vertices[m_Layout.characters[index].vertexIndex + i], uvs[i], color, color, edgeWidth, 1};
    }
    return quad;
}
