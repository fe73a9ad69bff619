#include "Scenes/Battle/ArchedLine.h"
#include "Support/RenderTest.h"

namespace {

class ArchedLineTest : public RenderTest {
protected:
    ArchedLineTest() { m_Camera.m_IsOrthographic = true; }

    // How far the nearest corner of the ribbon lies from a point.
    float Gap(Vec3 point) {
        float nearest = std::numeric_limits<float>::max();
        for (const Quad& quad : Look().ribbons.Quads()) {
            for (const QuadVertex& corner : quad)
                nearest = std::min(nearest, glm::distance(corner.position, point));
        }
        return nearest;
    }
};

TEST_F(ArchedLineTest, TheRibbonRestsLowOnEachCellAndCrestsBeyondTheMiddleOfAClimb) {
    auto& line = Make<ArchedLine>();
    line.m_Width = 0.2f;
    line.m_RiseAtPoints = 0.5f;
    line.m_RiseBetween = 1;
    line.m_Points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    // The camera looks along +z, so a rise is a step towards -z.
    const Vec3 passes[] = {{0, 0, -0.5f}, {1, 0, -1}, {2, 0, -0.5f}, {2, 1.4f, -1}, {2, 2, -0.5f}};
    for (const Vec3 point : passes) {
        EXPECT_LE(Gap(point), line.m_Width) << point.x << " " << point.y << " " << point.z;
    }
    EXPECT_EQ(line.m_Points.size(), 3u) << "its own points are kept";
}

}  // namespace
