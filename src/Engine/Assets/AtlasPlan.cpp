/*
 * Reads the size of each SVG sprite and each glyph, and packs them into rows of one wide texture.
 * The constructor gathers all cells first, then packs them, then works out the sprites' uv,
 * because uv depends on the final height. Nothing is drawn here; a Picture keeps its SVG text for
 * that.
 */
#include "Engine/Assets/AtlasPlan.h"

#include <sstream>
#include <stdexcept>

#include "Engine/Assets/Assets.h"
#include "Engine/Text/Font.h"

namespace {

constexpr const char* c_SpriteFolder = "sprites";
// The height is whatever the content needs.
constexpr int c_Width = 2048;

// The first numbers in an attribute of the file's <svg> tag; zero for those that it lacks.
Vec4 ReadAttribute(std::string_view svg, std::string_view name) {
    // Without such a tag find returns npos, min turns that into the whole length, and all four
    // numbers stay zero.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    Vec4 numbers(0);
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        // The space before the name keeps "width" from matching inside "stroke-width".
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || !rest.starts_with("=\"")) continue;
        std::istringstream(std::string(rest.substr(2))) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

AtlasPlan::Picture ReadPicture(const std::string& name) {
    std::string svg = Assets::Read(fmt::format("{}/{}.svg", c_SpriteFolder, name));
    // Rounded up, so that a picture 31.5 wide gets 32 whole texels.
    const Vec2 size = glm::ceil(Vec2(ReadAttribute(svg, "width").x, ReadAttribute(svg, "height").x));
    constexpr int c_Largest = c_Width - 2 * AtlasPlan::c_Padding;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > c_Largest) {
        throw std::runtime_error(
            fmt::format("The sprite {} needs a width and a height from 1 to {}", name, c_Largest));
    }
    const Vec4 slices = ReadAttribute(svg, "data-slice");
    return {{name, size, slices, {}}, std::move(svg), {size}};
}

}  // namespace

const AtlasPlan& AtlasPlan::Get() {
    static const AtlasPlan s_Plan;
    return s_Plan;
}

AtlasPlan::AtlasPlan() {
    for (const auto& file : std::filesystem::directory_iterator(Assets::Resolve(c_SpriteFolder))) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() == ".svg") m_Pictures[name] = ReadPicture(name);
    }
    // CellOf looks cells up by glyph.index, so this order has to match the indices.
    for (const Glyph& glyph : Font::Get().Glyphs()) m_GlyphCells.push_back({glyph.fieldSize});

    // Pointers are taken once both containers are full; a later push_back could move the glyph
    // cells.
    std::vector<Cell*> cells;
    for (auto& [name, picture] : m_Pictures) cells.push_back(&picture.cell);
    for (Cell& cell : m_GlyphCells) cells.push_back(&cell);
    Pack(std::move(cells));
    for (auto& [name, picture] : m_Pictures) picture.sprite.uv = UvOf(picture.cell);
}

const AtlasPlan::Cell& AtlasPlan::CellOf(const Glyph& glyph) const { return m_GlyphCells[glyph.index]; }

// Tallest first, in rows. Cells start on multiples of the padding, which keeps them apart in the smaller mip
// levels.
void AtlasPlan::Pack(std::vector<Cell*> cells) {
    std::ranges::sort(cells, std::greater(), [](const Cell* cell) { return cell->size.y; });
    m_Size = {c_Width, 0};
    Vec2i next(0);
    for (Cell* cell : cells) {
        // Rounds up to a multiple of 4 and adds padding on both sides: a cell 30 wide takes 32 + 8
        // = 40.
        const Vec2i room = (cell->size + c_Padding - 1) / c_Padding * c_Padding + 2 * c_Padding;
        // m_Size.y is the furthest end of the cells so far, so a new row starts clear of the last
        // one.
        if (next.x + room.x > c_Width) next = {0, m_Size.y};
        cell->corner = next + c_Padding;
        next.x += room.x;
        m_Size.y = std::max(m_Size.y, next.y + room.y);
    }
}

Bounds2 AtlasPlan::UvOf(const Cell& cell) const {
    return {Vec2(cell.corner) / Vec2(m_Size), Vec2(cell.corner + cell.size) / Vec2(m_Size)};
}
