#include "Scenes/ScreenReach.h"
#include "Support/RuntimeTest.h"

namespace {

using ScreenReachTest = RuntimeTest;

// In widths of a screen of the design's shape and of the same height, beyond each of its sides.
TEST_F(ScreenReachTest, IsHowFarTheScreenReachesBeyondEachSideOfTheDesignsShape) {
    struct Case {
        Vec2i size;
        float reach;
    };
    for (const auto& [size, reach] : {
             Case{{540, 960}, 0},
             Case{{1080, 1920}, 0},
             Case{{1080, 960}, 0.5f},
             Case{{1620, 960}, 1},
             Case{{540, 1920}, -0.25f},
         }) {
        m_Runtime->SetScreenSize(size);
        EXPECT_FLOAT_EQ(ScreenReach(), reach) << size.x << " x " << size.y;
    }
}

}  // namespace
