/*
 * Checks where rectangles end up after a resize, a new parent, a late canvas or a change in a
 * stack. Expected positions are in pixels and sizes in canvas units; at the starting 540 by 960 a
 * pixel is two units. Most of the numbers follow from that ratio and the margins and anchors set
 * in each test.
 */
#include "Engine/Canvas/VerticalLayout.h"
#include "Support/CanvasTest.h"

namespace {

using UIRectTest = CanvasTest;

TEST_F(UIRectTest, FollowsAResizeAtOnceAlsoWhenInactiveAndBelowAPlainObject) {
    SceneObject& group = m_Root.AddChild("Group");
    group.SetActive(false);
    UIRect& cover = Put(group);
    cover.Stretch({40, 60});
    UIRect& corner = Put(cover.Object());
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-20, -20});
    // The cover's upper right corner is at (520, 930), after margins of 20 and 30 pixels, and the
    // offset takes off 10 more each way.
    EXPECT_THAT(corner.Object().Position(), IsAt(510, 920));
    EXPECT_THAT(corner.ScreenBounds().min, IsAt(410, 820));

    // At this height a unit is one pixel, so the same corner is at 1440 - 40 - 20 and 1920 - 60 -
    // 20.
    m_Runtime->SetScreenSize({1440, 1920});
    EXPECT_THAT(cover.Size(), IsAt(1360, 1800));
    EXPECT_THAT(corner.Object().Position(), IsAt(1380, 1840));
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-20, -20));
}

TEST_F(UIRectTest, KeepsItsWorldPositionOrItsAnchoredPositionUnderANewParent) {
    UIRect& small = Put(m_Root, Vec2(400));
    SceneObject& group = m_Root.AddChild("Group");
    UIRect& top = Put(group);
    top.SetAnchor({0.5f, 1});

    group.SetParent(&small.Object(), false);
    // The plain group has no rectangle, so the anchor refers to the small one above it, whose top
    // edge is 100 pixels over the middle.
    EXPECT_THAT(top.Object().Position(), IsAt(270, 580));
    top.Object().SetParent(&m_Root, true);
    EXPECT_THAT(top.Object().Position(), IsAt(270, 580));
    // Keeping its place, it is now measured from the root's top edge: 580 - 960 is -380 pixels, or
    // -760 units.
    EXPECT_THAT(top.AnchoredPosition(), IsAt(0, -760));
    top.Object().SetParent(&small.Object(), false);
    EXPECT_THAT(top.AnchoredPosition(), IsAt(0, -760));
}

TEST_F(UIRectTest, AnObjectPlacedBeforeItHadARectangleKeepsItsPlace) {
    SceneObject& placed = m_Root.AddChild("Placed");
    placed.SetLocalPosition({30, 40, 0});
    EXPECT_THAT(placed.Add<UIRect>().AnchoredPosition(), IsAt(30, 40));
}

TEST_F(UIRectTest, ACanvasThatEndsUpInsideAnotherIsNotScaledTwice) {
    SceneObject& outer = SceneObject::Create("Outer");
    auto& inner = outer.AddChild("Inner").Add<Canvas>();
    // The inner canvas was outermost until now and had to scale itself to the screen. That scale
    // must go once the outer one applies its own.
    outer.Add<Canvas>();

    const Bounds2 bounds = inner.Object().Require<UIRect>().ScreenBounds();
    EXPECT_THAT(bounds.min, IsAt(0, 0));
    EXPECT_THAT(bounds.max, IsAt(540, 960));
}

TEST_F(UIRectTest, NestedStacksFollowTheirChildrenWithinAFrame) {
    auto& outer = Put<VerticalLayout>(m_Root);
    outer.m_Spacing = 10;
    outer.m_PaddingTop = 30;
    outer.m_PaddingBottom = 50;
    auto& inner = Put<VerticalLayout>(outer.Object());
    UIRect& first = Put(inner.Object(), Vec2(100));
    UIRect& second = Put(inner.Object(), Vec2(100));
    UIRect& last = Put(outer.Object(), Vec2(60), {300, 0});
    last.SetPivot({0, 0});
    const auto heightAfterAFrame = [&] {
        Frames();
        return outer.Object().Require<UIRect>().Size().y;
    };

    // 30 of padding, 200 for the inner stack, 10 of spacing, 60 for the last child and 50 of
    // padding.
    EXPECT_FLOAT_EQ(heightAfterAFrame(), 350);
    EXPECT_THAT(first.ScreenBounds().Center(), IsAt(270, 480 + (175 - 80) / 2.0f));
    // Its middle is 50 + 30 units above the stack's lower edge. The stack sets aside the sideways
    // offset of 300 and the corner pivot.
    EXPECT_THAT(last.ScreenBounds().Center(), IsAt(270, 480 - (175 - 80) / 2.0f));
    first.SetHeight(150);
    EXPECT_FLOAT_EQ(heightAfterAFrame(), 400);
    first.Object().SetActive(false);
    EXPECT_FLOAT_EQ(heightAfterAFrame(), 250);
    second.Object().SetParent(&m_Root);
    // The inner stack is empty and has no height, but it still takes its spacing: 30 + 0 + 10 + 60
    // + 50.
    EXPECT_FLOAT_EQ(heightAfterAFrame(), 150);
}

}  // namespace
