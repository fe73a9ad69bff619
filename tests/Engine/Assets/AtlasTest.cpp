/*
 * Checks the packed texture against the plan that says where each sprite and glyph lies. TexelAt
 * turns a place within a cell into a pixel, so the first test can probe known shapes, while the
 * second compares the cells' rectangles without looking at pixels.
 */
#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/AtlasPlan.h"
#include "Engine/Text/Font.h"
#include "Support/RuntimeTest.h"

namespace {

using AtlasTest = RuntimeTest;

// The point is given in shares of the cell.
Vec4 TexelAt(const Bounds2& uv, Vec2 point) {
    const AtlasImage atlas = Atlas::Image();
    const Vec2i texel = (uv.min + uv.Size() * point) * Vec2(atlas.size);
    // Rows are stored one after another with four bytes to a texel, so texel (3, 2) of an atlas
    // 100 wide starts at byte 812.
    const auto rgba = atlas.pixels.subspan(static_cast<size_t>(texel.y * atlas.size.x + texel.x) * 4);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

TEST_F(AtlasTest, HoldsSpritesAndGlyphsUprightWhereTheirUvsSay) {
    // Every device that runs the game takes a texture of this size.
    EXPECT_LE(Atlas::Image().size.y, 4096);

    const Bounds2 fade = Sprite::Load("fade")->uv;
    EXPECT_GT(TexelAt(fade, {0.5f, 0.95f}).a, 230);
    const Vec4 faint = TexelAt(fade, {0.5f, 0.1f});
    EXPECT_LT(faint.a, 40);
    EXPECT_EQ(faint.r, faint.a) << "premultiplied";
    // Shares below 0 or above 1 lie outside the cell, in its padding.
    EXPECT_EQ(TexelAt(Sprite::Load("white")->uv, {-0.2f, 1.2f}), Vec4(255)) << "the rim is repeated";

    const Bounds2 letter = AtlasPlan::Get().UvOf(Font::Get().Find('T'));
    // The stem, the left arm of the bar and the gap beneath that arm are probed in turn. Upside
    // down, the arm and the gap would change places.
    EXPECT_GT(TexelAt(letter, {0.5f, 0.3f}).a, 128);
    EXPECT_GT(TexelAt(letter, {0.3f, 0.76f}).a, 128);
    EXPECT_LT(TexelAt(letter, {0.3f, 0.24f}).a, 128);
    EXPECT_EQ(TexelAt(letter, {0, 0}).a, 0);
}

TEST_F(AtlasTest, NoTwoCellsShareATexelWithTheirPadding) {
    const AtlasPlan& plan = AtlasPlan::Get();
    std::vector<std::pair<Vec2i, Vec2i>> rooms;
    const auto add = [&](const AtlasPlan::Cell& cell) {
        rooms.emplace_back(cell.corner - AtlasPlan::c_Padding, cell.corner + cell.size + AtlasPlan::c_Padding);
    };
    for (const auto& [name, picture] : plan.Pictures()) add(picture.cell);
    for (const Glyph& glyph : Font::Get().Glyphs()) add(plan.CellOf(glyph));

    for (size_t i = 0; i < rooms.size(); ++i) {
        const auto& [min, max] = rooms[i];
        ASSERT_TRUE(min.x >= 0 && min.y >= 0 && max.x <= plan.Size().x && max.y <= plan.Size().y) << i;
        for (size_t j = 0; j < i; ++j) {
            const auto& [otherMin, otherMax] = rooms[j];
            // Two rooms are apart if one ends at or before the other's start on either axis, so
            // touching edges are allowed.
            const bool apart =
                max.x <= otherMin.x || otherMax.x <= min.x || max.y <= otherMin.y || otherMax.y <= min.y;
            ASSERT_TRUE(apart) << "cells " << j << " and " << i;
        }
    }
}

TEST_F(AtlasTest, AMissingSpriteIsNamed) {
    EXPECT_THAT([] { Sprite::Load("unicorn"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unicorn")));
}

}  // namespace
