/*
 * Checks the small parts of a battle one by one, each set up by hand with no whole level around
 * it: cell lookup, link colours, landing points and touch input. The expected values follow from
 * the few numbers given in each test, so the two must be changed together.
 */
#include "Engine/Input/InputQueue.h"
#include "Engine/Render/Camera.h"
#include "Game/Pelloran/Core/Grid.h"
#include "Game/Pelloran/Core/LinkColorsSO.h"
#include "Game/Pelloran/Core/PelloranInput.h"
#include "Game/Pelloran/EnemySystem/SoldierLandingZone.h"
#include "Support/RuntimeTest.h"

using BattlePartsTest = RuntimeTest;

TEST_F(BattlePartsTest, AGridRefusesACellOutsideItAndWrapsNoColumnIntoTheNextRow) {
    // Cells are stored row by row, so (1, 1) is 1 * 3 + 1 = 4 in the flat list.
    const Grid<int> grid({3, 2}, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(grid[Vec2i(1, 1)], 4);
    EXPECT_EQ(grid(2, 1), 5);
    EXPECT_EQ(grid[3], 3);
    EXPECT_TRUE(grid.Contains({2, 1}));
    // The first two would give the flat indices 3 and 2, which exist, so checking the index alone
    // would let them through. Each coordinate needs its own check.
    for (const Vec2i outside : {Vec2i(3, 0), Vec2i(-1, 1), Vec2i(0, 2), Vec2i(0, -1)}) {
        SCOPED_TRACE(fmt::format("({}, {})", outside.x, outside.y));
        EXPECT_FALSE(grid.Contains(outside));
        EXPECT_THROW(grid[outside], std::out_of_range);
        EXPECT_THROW(grid(outside.x, outside.y), std::out_of_range);
    }
    EXPECT_THROW(grid[-1], std::out_of_range);
    EXPECT_THROW(grid[6], std::out_of_range);
}

TEST_F(BattlePartsTest, LinkColorsAreWhiteWhenUnlistedAndRefuseADouble) {
    LinkColorsSO colors;
    colors.m_LinkColorData = {{"red", ItemColor::red, c_Red}, {"again", ItemColor::red, c_Black}};
    EXPECT_THROW(colors.GetLinkColor(ItemColor::red), std::invalid_argument);

    // With the double gone the same object answers, so the refusal belongs to the lookup and
    // leaves nothing behind.
    colors.m_LinkColorData.pop_back();
    EXPECT_EQ(colors.GetLinkColor(ItemColor::red), c_Red);
    EXPECT_EQ(colors.GetLinkColor(ItemColor::blue), c_White);
}

TEST_F(BattlePartsTest, SoldiersLandOnTheBottomOfTheBoxNearTheirOrigin) {
    auto& zone = Make<SoldierLandingZone>();
    zone.m_LandingCenter = {0, 1, 10};
    zone.m_LandingSize = {8, 2, 20};
    // Repeated because one point could fall within the limits by chance. The box spans x from -4
    // to 4, and staying within 3 of the origin's x of 3 leaves 0 to 4. Its bottom is 1 - 2 / 2 =
    // 0. In z the points keep within 3 of the box's centre, whatever the origin's z.
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = zone.GetLandingPosition({3, 5, -7});
        EXPECT_TRUE(point.x >= 0 && point.x <= 4 && point.y == 0 && std::abs(point.z - 10) <= 3);
    }
}

TEST_F(BattlePartsTest, InputFollowsTheNewestTouchThatIsHeld) {
    Make<Camera>([](Camera& camera) { camera.m_IsMain = true; });
    auto& input = Make<PelloranInput>();
    std::string heard;
    PelloranInput::OnInputStart.Subscribe(&input, [&](GridCell&, Vec3) { heard += "start "; });
    PelloranInput::OnInput.Subscribe(&input, [&](GridCell*, Vec3) { heard += "hold "; });
    PelloranInput::OnInputEnd.Subscribe(&input, [&] { heard += "end "; });
    // Runs a frame and hands over what was heard, leaving the record empty for the next one.
    const auto next = [&] {
        Frames();
        return std::exchange(heard, {});
    };

    auto& queue = Runtime::System<InputQueue>();
    // Three fingers land in one frame but give a single hold, and no start is heard.
    for (const int finger : {0, 1, 2}) queue.Press(finger, Vec2(100));
    EXPECT_EQ(next(), "hold ");
    queue.Release(0, Vec2(100));
    EXPECT_EQ(next(), "hold ");
    // Finger 2 is the one being followed, so its release ends the input, while that of finger 0
    // did not.
    queue.Release(2, Vec2(100));
    EXPECT_EQ(next(), "hold end ");
    queue.Cancel(1);
    EXPECT_EQ(next(), "");
}

TEST_F(BattlePartsTest, TheGroundPointIsWhereTheRayMeetsTheGroundOrItsOriginWhenParallel) {
    const auto& input = Make<PelloranInput>();
    // In the first case two steps of (1, -2, 0) bring the height from 4 to 0 and x from 1 to 3.
    const std::pair<Ray, Vec3> cases[] = {
        {{{1, 4, 2}, Normalized(Vec3(1, -2, 0))}, {3, 0, 2}},
        {{{0, 3, 1}, c_Up}, {0, 0, 1}},  // the ground lies behind the camera
        {{{2, 5, 1}, c_Right}, {2, 5, 1}},
    };
    for (const auto& [ray, point] : cases) {
        EXPECT_LT(glm::distance(input.GetPoint(ray), point), 1e-5f)
            << "to " << point.x << " " << point.y << " " << point.z;
    }
}
