/*
 * Checks two helpers that sit on the same object as a text: one sets the width of its rectangle,
 * the other bends its letters round a circle. Expected values are worked out from the text's own
 * measurements, so they do not depend on the font.
 */
#include "Game/UI/TextHelpers/CircularText.h"
#include "Game/UI/TextHelpers/TextRectFitter.h"
#include "Support/CanvasTest.h"

namespace {

class TextHelpersTest : public CanvasTest {
protected:
    Text& m_Text = Put<Text>(m_Root);
};

TEST_F(TextHelpersTest, TheFitterCountsEveryCharacterAsAZero) {
    m_Text.SetText("123");
    Scene::Build([&] {
        auto& fitter = m_Text.Object().Add<TextRectFitter>();
        fitter.m_Padding = 10;
        fitter.m_MinSize = 30;
    });
    const float zero = m_Text.PreferredSize("0").x;
    EXPECT_NEAR(m_Text.Rect().Size().x, 3 * zero + 10, 0.01);

    // The width is the character count times the width of a zero, plus the padding, but at least
    // 30. The emoji counts as two, as it does in UTF-16.
    const std::pair<const char*, float> cases[] = {{"WW∞", 3 * zero + 10}, {"", 30}, {"😀", 2 * zero + 10}};
    for (const auto& [text, width] : cases) {
        const float before = m_Text.Rect().Size().x;
        m_Text.SetText(text);
        Frames();
        EXPECT_EQ(m_Text.Rect().Size().x, before) << "not in the middle of a rebuild";
        Frames();
        EXPECT_NEAR(m_Text.Rect().Size().x, width, 0.01) << text;
    }

    m_Text.Object().Require<TextRectFitter>().SetEnabled(false);
    m_Text.SetText("1234567");
    Frames(2);
    EXPECT_NEAR(m_Text.Rect().Size().x, 2 * zero + 10, 0.01);
}

TEST_F(TextHelpersTest, BentTextRunsClockwiseAlongTheTopOfItsCircle) {
    m_Text.SetText("H H H");
    // This copy is taken before the bend is added and keeps the straight positions to compare
    // with.
    const TextLayout straight = m_Text.Layout();
    auto& bend = m_Text.Object().Add<CircularText>();

    for (const float radius : {60.0f, 300.0f}) {
        bend.SetRadius(radius);
        const std::vector<Vec3>& bent = m_Text.Layout().vertices;
        const float baseline = straight.lines[0].baseline;
        // The distance along the line becomes an arc at baseline height: a centre 30 to the right,
        // with radius plus baseline at 60, turns by 0.5 radians. Zero is the top of the circle.
        const float angle = (straight.vertices[8].x + straight.vertices[10].x) / 2 / (radius + baseline);
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        const Vec2 foot = outwards * (radius + straight.vertices[8].y);
        EXPECT_THAT((bent[8] + bent[11]) / 2.0f, IsAt(foot.x, foot.y));
        EXPECT_THAT(glm::normalize(bent[9] - bent[8]), IsAt(outwards.x, outwards.y));
    }
}

}  // namespace
