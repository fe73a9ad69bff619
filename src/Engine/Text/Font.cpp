/*
 * Measures a fixed set of characters with FreeType when the font is constructed, and renders
 * distance fields on request. A glyph's index is its position in c_Characters; the same number
 * finds its row or column in the kerning table and its character in DrawField. The font's bytes
 * stay in m_File because each DrawField call opens a Face of its own on them.
 */
#include "Engine/Text/Font.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "Engine/Assets/Assets.h"

namespace {

constexpr const char* c_FontPath = "fonts/Dosis-ExtraBold.otf";
constexpr std::u32string_view c_Characters =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~∞×−…’";
// Must itself be in c_Characters, or Find would call itself without end.
constexpr char32_t c_Fallback = U'?';
// The letters' edges eat into the gaps between words.
constexpr float c_ExtraWordGap = 0.06f;
// FreeType measures in 64ths of a pixel.
constexpr float c_UnitsPerTexel = 64;
// This is 64 * 72 = 4608, so an advance of 2304 units becomes 0.5 of the font size.
constexpr float c_UnitsPerFontSize = c_UnitsPerTexel * Font::c_FieldResolution;

void Check(FT_Error error) {
    if (error) throw std::runtime_error(fmt::format("The font {} cannot be used (error {})", c_FontPath, error));
}

// An opened font file. It has a library of its own, because threads cannot share one.
class Face {
public:
    // FreeType reads from the given bytes without copying them, so `file` must outlive the Face.
    // The library goes to its owner before the next check, so a throw further down still frees it.
    explicit Face(const std::string& file) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        m_Library.reset(library);
        Check(FT_Property_Set(library, "bsdf", "spread", &Font::c_FieldSpread));
        Check(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                                 static_cast<FT_Long>(file.size()), 0, &m_Face));
        Check(FT_Set_Pixel_Sizes(m_Face, 0, Font::c_FieldResolution));
    }

    // The font's zero has a dot in it, and reads as an eight when it is small and outlined.
    FT_UInt IdOf(char32_t character) const {
        return FT_Get_Char_Index(m_Face, character == U'0' ? U'O' : character);
    }

    // The slot belongs to the face and is overwritten by the next Load, so use it before loading
    // another character.
    FT_GlyphSlot Load(char32_t character) const {
        Check(FT_Load_Glyph(m_Face, IdOf(character), FT_LOAD_NO_HINTING));
        return m_Face->glyph;
    }

    float Kerning(FT_UInt left, FT_UInt right) const {
        FT_Vector shift{};
        Check(FT_Get_Kerning(m_Face, left, right, FT_KERNING_UNFITTED, &shift));
        return static_cast<float>(shift.x) / c_UnitsPerFontSize;
    }

private:
    // Freeing the library also frees the faces opened from it, so m_Face needs no release of its
    // own.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_Library{nullptr, FT_Done_FreeType};
    FT_Face m_Face = nullptr;
};

// Widens the outline's box to whole texels, then adds the spread on each side. With a left bearing
// of 200 and a width of 2000, the left edge is floor(3.125) - 14 = -11 and the right is
// ceil(34.375) + 14 = 49, a field 60 texels wide.
Glyph Measure(size_t index, const FT_Glyph_Metrics& metrics) {
    Glyph glyph{.index = index, .advance = static_cast<float>(metrics.horiAdvance) / c_UnitsPerFontSize};
    if (metrics.width == 0) {
        glyph.advance += c_ExtraWordGap;
        return glyph;
    }

    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    const Vec2 min = glm::floor(corner / c_UnitsPerTexel) - Vec2(Font::c_FieldSpread);
    const Vec2 max =
        glm::ceil((corner + Vec2(metrics.width, metrics.height)) / c_UnitsPerTexel) + Vec2(Font::c_FieldSpread);
    glyph.bounds = {min / Vec2(Font::c_FieldResolution), max / Vec2(Font::c_FieldResolution)};
    glyph.fieldSize = max - min;
    return glyph;
}

}  // namespace

const Font& Font::Get() {
    static const Font s_Font(Assets::Read(c_FontPath));
    return s_Font;
}

Font::Font(std::string file) : m_File(std::move(file)) {
    const Face face(m_File);
    std::vector<FT_UInt> ids;
    for (const char32_t character : c_Characters) {
        m_Glyphs.push_back(Measure(m_Glyphs.size(), face.Load(character)->metrics));
        ids.push_back(face.IdOf(character));
    }
    for (const FT_UInt left : ids) {
        for (const FT_UInt right : ids) m_Kerning.push_back(face.Kerning(left, right));
    }
    m_CapitalHeight = static_cast<float>(face.Load(U'H')->metrics.horiBearingY) / c_UnitsPerFontSize;
}

const Glyph& Font::Find(char32_t character) const {
    // An absent character gives npos, which is beyond every index.
    const size_t index = c_Characters.find(character);
    return index < m_Glyphs.size() ? m_Glyphs[index] : Find(c_Fallback);
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    return m_Kerning[left.index * m_Glyphs.size() + right.index];
}

std::vector<uint8_t> Font::DrawField(const Glyph& glyph) const {
    const Face face(m_File);
    // FT_Render_Glyph turns the slot's outline into a bitmap and then that bitmap into a field, so
    // the two calls cannot change places. The spread set in Face belongs to the renderer that
    // starts from a bitmap.
    FT_GlyphSlot slot = face.Load(c_Characters[glyph.index]);
    // A field is made many times faster from the glyph's picture than from its curves.
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
    Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));

    const FT_Bitmap& bitmap = slot->bitmap;
    // The bounds were whole texels before they were divided by the resolution; rounding removes
    // the float error of that division.
    const Vec2i corner = glm::round(glyph.bounds.min * Vec2(c_FieldResolution));
    std::vector<uint8_t> field;
    for (int y = 0; y < glyph.fieldSize.y; ++y) {
        for (int x = 0; x < glyph.fieldSize.x; ++x) {
            // FreeType's rows run from the top down, the field's from the bottom up. With
            // bitmap_top 40 and corner.y -14, y = 0 reads row 53 and y = 53 reads row 0. Texels
            // beyond the bitmap become 0, the far outside.
            const int column = corner.x + x - slot->bitmap_left;
            const int row = slot->bitmap_top - 1 - (corner.y + y);
            const bool isDrawn = column >= 0 && row >= 0 && column < static_cast<int>(bitmap.width) &&
                                 row < static_cast<int>(bitmap.rows);
            field.push_back(isDrawn ? bitmap.buffer[row * bitmap.pitch + column] : uint8_t{0});
        }
    }
    return field;
}
