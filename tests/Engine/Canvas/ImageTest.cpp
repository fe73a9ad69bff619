/*
 * Checks the quads and batches that canvas images, camera pictures and particles add to the draw
 * list. Objects are put under the root, a frame's quads are collected with DrawnQuads, and their
 * order, size, colour or texture is compared. Positions in the quads are pixels, two canvas units
 * to each, so sizes are doubled before they are compared with units.
 */
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/ParticleImage.h"
#include "Engine/Canvas/TextureImage.h"
#include "Support/CanvasTest.h"

namespace {

using ImageTest = CanvasTest;

// Corners 0 and 2 of a quad lie opposite each other. Given one quad twice, this is its size; given
// the first and last, it is the extent of the whole image.
Vec2 UnitsBetween(const Quad& first, const Quad& last) { return Vec2(last[2].position - first[0].position) * 2.0f; }

TEST_F(ImageTest, IsDrawnBySortingOrderThenHierarchyAndFadedByItsGroups) {
    auto& raised = Put<Canvas>(m_Root);
    // Made first but drawn last, because its order outranks its place in the hierarchy.
    raised.m_SortingOrder = 1;
    Put<Image>(raised.Object()).m_Color = c_Red;
    auto& outer = Put<CanvasGroup>(m_Root);
    auto& inner = Put<CanvasGroup>(outer.Object());
    // The alphas of nested groups multiply: 0.5 * 0.5 gives the 0.25 expected below.
    outer.m_Alpha = inner.m_Alpha = 0.5f;
    Put<Image>(inner.Object());
    Put<Image>(m_Root).m_Color = c_Black;
    Put<Image>(m_Root).Object().SetActive(false);

    std::vector<Color> colors;
    for (const Quad& quad : DrawnQuads()) colors.push_back(quad[0].color);
    EXPECT_THAT(colors, testing::ElementsAre(c_White.WithAlpha(0.25f), c_Black, c_Red));
    EXPECT_EQ(m_DrawList.interface.Batches().size(), 1u);
}

// As a question is kept under the menu while its panel opens and closes.
TEST_F(ImageTest, AHeldOrderStandsOverTheCanvasesOwnUntilItIsLetGo) {
    auto& held = Put<Canvas>(m_Root);
    held.m_SortingOrder = 4;
    Put<Image>(held.Object()).m_Color = c_Red;
    auto& other = Put<Canvas>(m_Root);
    other.m_SortingOrder = 2;
    Put<Image>(other.Object()).m_Color = c_Black;
    // Quads are drawn in order, so the last one lies on top.
    const auto topmost = [&] { return DrawnQuads().back()[0].color; };

    // Held at 1 it falls below the other canvas at 2, although its own order is 4.
    held.HoldOrder(1);
    EXPECT_EQ(topmost(), c_Black);
    held.m_SortingOrder = 5;
    EXPECT_EQ(topmost(), c_Black) << "its own order changed under the hold";
    held.LetGoOfOrder();
    EXPECT_EQ(topmost(), c_Red);
    // The order set during the hold was kept and counts once the hold ends.
    EXPECT_EQ(held.SortingOrder(), 5);
}

TEST_F(ImageTest, SlicesAndFills) {
    // Each case gives the size of the first quad and of the whole image. A panel 84 wide has room
    // for two corners of 42, half their usual 84, so their height halves too, from 104 to 52. A
    // bar filled to 0.01 would be 6 wide but keeps its two ends of 24, which makes 48. A fill of 7
    // counts as 1.
    const struct {
        const char* sprite;
        Vec2 size;
        float fill;
        Vec2 firstPiece;
        Vec2 whole;
    } cases[] = {
        {"panel", {600, 500}, 1, {84, 104}, {600, 500}},
        {"panel", {84, 500}, 1, {42, 52}, {84, 500}},        // the corners shrink but stay round
        {"bar_fill", {600, 88}, 0.5f, {48, 88}, {300, 88}},  // the ends grow with the height
        {"bar_fill", {600, 44}, 0.01f, {24, 44}, {48, 44}},  // never shorter than its ends
        {"line_next", {24, 300}, 1, {24, 4}, {24, 300}},
        {"circle", {200, 100}, 0.25f, {50, 100}, {50, 100}},
        {"circle", {200, 100}, 7, {200, 100}, {200, 100}},
    };
    auto& image = Put<Image>(m_Root);
    for (const auto& [sprite, size, fill, firstPiece, whole] : cases) {
        SCOPED_TRACE(sprite);
        image.m_Sprite = Sprite::Load(sprite);
        image.m_FillAmount = fill;
        image.Rect().SetSize(size);
        const auto& quads = DrawnQuads();
        ASSERT_FALSE(quads.empty());
        EXPECT_THAT(UnitsBetween(quads.front(), quads.front()), IsAt(firstPiece.x, firstPiece.y));
        EXPECT_THAT(UnitsBetween(quads.front(), quads.back()), IsAt(whole.x, whole.y));
    }
    // An empty bar draws nothing, not even the ends that a tiny fill keeps.
    image.m_FillAmount = 0;
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(ImageTest, ACamerasPictureFillsItsRectangleInABatchOfItsOwn) {
    Put<Image>(m_Root);
    auto& picture = Put<TextureImage>(m_Root, {400, 300});
    // The one quad is the plain image's; a picture without a texture draws none.
    EXPECT_EQ(DrawnQuads().size(), 1u);

    picture.m_Texture = std::make_shared<RenderTexture>(Vec2i(8), 32);
    const Quad quad = DrawnQuads().back();
    EXPECT_THAT(UnitsBetween(quad, quad), IsAt(400, 300));
    EXPECT_EQ(quad[0].uv, Vec2(0));
    EXPECT_EQ(quad[2].uv, Vec2(1));
    // A batch draws from a single texture, and this one is not the plain image's.
    ASSERT_EQ(m_DrawList.interface.Batches().size(), 2u);
    EXPECT_EQ(m_DrawList.interface.Batches().back().texture, picture.m_Texture.get());
}

TEST_F(ImageTest, ParticlesAreDrawnInCanvasUnitsTintedAndFaded) {
    auto& group = Put<CanvasGroup>(m_Root);
    group.m_Alpha = 0.5f;
    auto& particles = Put<ParticleSystem>(group.Object(), Vec2(0), {200, 0});
    particles.m_Sprite = Sprite::Load("circle");
    particles.m_BurstCount = 3;
    // With no steady rate and no speed, just the burst of three is there, and each particle stays
    // where it started.
    particles.m_Rate = 0;
    particles.m_StartSpeed = {0, 0};
    particles.m_StartSize = {40, 40};
    particles.Object().Add<ParticleImage>().m_Color = c_Red;
    particles.Play();
    Frames();

    ASSERT_EQ(DrawnQuads().size(), 3u);
    const Quad quad = DrawnQuads().front();
    // The offset of 200 units is 100 pixels, and the size of 40 units below is 20.
    EXPECT_THAT((quad[0].position + quad[2].position) / 2.0f, IsAt(c_Middle.x + 100, c_Middle.y));
    EXPECT_NEAR(glm::distance(quad[0].position, quad[1].position), 20, 0.1f);
    EXPECT_EQ(quad[0].color, c_Red.WithAlpha(0.5f));
    // The canvas draws these particles, so the cameras must leave them out or they would appear
    // twice.
    EXPECT_FALSE(particles.m_IsSeenByCameras);
}

}  // namespace
