/*
 * Draws lines and trails and checks the resulting quads by asking which triangles lie over a
 * chosen point. A test makes a renderer and sets its points, colours or position, and CoatsAt then
 * looks at the frame and returns the colours found there. The number of colours shows overlaps and
 * gaps, and their order shows what was drawn over what.
 */
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Support/RenderTest.h"

using namespace testing;

namespace {

class RibbonTest : public RenderTest {
protected:
    RibbonTest() { m_Camera.m_IsOrthographic = true; }

    // The colour of every triangle over a point, in the order of drawing.
    std::vector<Color> CoatsAt(Vec2 point) {
        // The sign of the determinant tells on which side of the line from a to b the point lies.
        const auto isLeftOf = [&](Vec2 a, Vec2 b) { return glm::determinant(glm::mat2(b - a, point - a)) > 0; };
        std::vector<Color> coats;
        for (const Quad& quad : Look().ribbons.Quads()) {
            // A quad is split along its diagonal into the corners 0, 1, 2 and 0, 2, 3.
            for (const size_t second : {1, 2}) {
                const Vec2 a = quad[0].position, b = quad[second].position, c = quad[second + 1].position;
                // A point is inside when it lies on the same side of all three edges, so the
                // winding does not matter. A triangle with two equal corners has no area and is
                // passed over.
                if (a == b || b == c || isLeftOf(a, b) != isLeftOf(b, c) || isLeftOf(b, c) != isLeftOf(c, a))
                    continue;
                coats.push_back(quad[0].color);
            }
        }
        return coats;
    }
};

TEST_F(RibbonTest, ALineStepsAtItsKeysInEqualSharesFromPointToPoint) {
    auto& line = Make<LineRenderer>();
    line.m_Points = {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}};
    // The three points stand at 0, 0.5 and 1, however far apart they are. The key at 0.75 is thus
    // halfway from x = 1 to x = 5, at x = 3, and its red holds up to there.
    line.m_Colors = {{c_White, 0}, {c_Red, 0.75f}, {c_Black, 0.9f}};
    EXPECT_THAT(CoatsAt({0.1f, 0.03f}), ElementsAre(c_Red));
    EXPECT_THAT(CoatsAt({2.99f, 0.03f}), ElementsAre(c_Red));
    EXPECT_THAT(CoatsAt({3.01f, 0.03f}), ElementsAre(c_Black));
    EXPECT_THAT(CoatsAt({5.05f, 0.03f}), ElementsAre(c_Black));

    line.m_EdgeWidth = 0.1f;
    line.m_EdgeColor = c_White;
    // The edge is drawn first and the line over it, so the middle has both coats and the rim has
    // the edge alone.
    EXPECT_THAT(CoatsAt({0.99f, 0.03f}), ElementsAre(c_White, c_Red));
    EXPECT_THAT(CoatsAt({0.9f, 0.15f}), ElementsAre(c_White));
}

TEST_F(RibbonTest, BendsAndEndsAreRoundAndCoveredExactlyOnce) {
    auto& line = Make<LineRenderer>();
    line.m_Width = 0.4f;
    line.m_Points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}};
    // Seven points make six shares, so 0.18 lies at 1.08 shares, just past the first bend. The
    // change of colour there must not cover a place twice either.
    line.m_Colors = {{c_Red, 0.18f}, {c_White, 1}};
    for (const Vec2 knot : line.m_Points) {
        // The ring of radius 0.19 runs just inside the half width of 0.2.
        for (float angle = 0.05f; angle < 2 * c_Pi; angle += 0.2f) {
            EXPECT_THAT(CoatsAt(knot + Vec2(std::cos(angle), std::sin(angle)) * 0.19f), SizeIs(1)) << knot.x;
        }
    }
    // About 0.23 from the knot at (1, 0), this point is outside a round bend but would be inside a
    // square corner.
    EXPECT_THAT(CoatsAt({1.16f, -0.17f}), IsEmpty());
}

TEST_F(RibbonTest, ALineOnTheGroundDoesNotSinkIntoIt) {
    m_Camera.Object().SetRotation(Euler(55, 0, 0));
    Make<LineRenderer>().m_Points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    ASSERT_FALSE(Look().IsEmpty());
    for (const Quad& quad : Look().ribbons.Quads()) {
        for (const QuadVertex& corner : quad) EXPECT_GT(corner.position.y, -0.0001f);
    }
}

TEST_F(RibbonTest, ATrailThinsAwayAndIsWipedWhenDisabled) {
    auto& trail = Make<TrailRenderer>();
    const auto fly = [&] {
        for (const float x : {0, 1, 2}) {
            trail.Object().SetPosition({x, 0, 0});
            Frames();
        }
    };
    fly();
    EXPECT_THAT(CoatsAt({0.5f, 0.01f}), SizeIs(1));
    Play(trail.m_Seconds);
    EXPECT_TRUE(Look().IsEmpty());

    fly();
    // Switching off must drop the points, or the old trail would show again in the next frame.
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    Frames();
    EXPECT_TRUE(Look().IsEmpty());
}

}  // namespace
