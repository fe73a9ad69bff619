/*
 * Sends presses, drags and wheel turns through a canvas and checks who receives them. The screen
 * is 540 by 960 pixels and a pixel is two canvas units, so sizes are given in units but touches in
 * pixels. ScrollViewTest builds on ButtonTest and moves the same button into scrolled content,
 * which lets its tests tell a click from a scroll.
 */
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/CanvasRaycaster.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Input/InputQueue.h"
#include "Support/CanvasTest.h"

namespace {

class ButtonTest : public CanvasTest {
protected:
    ButtonTest() {
        m_Button.OnClick.Subscribe(&m_Button, [this] { ++m_Clicks; });
        m_Button.m_Face = m_Button.Object().AddChild("Face");
    }

    CanvasGroup& m_Group = Put<CanvasGroup>(m_Root);
    // On the screen it covers x from 170 to 370 and y from 455 to 505.
    Button& m_Button = Put<Button>(m_Group.Object(), {400, 100});
    int m_Clicks = 0;
};

TEST_F(ButtonTest, GivesWhileHeldAndClicksOnlyOnAReleaseInside) {
    // Three attempts must fail before the tap that counts: a release outside, a press that began
    // outside, and a press cut short by the loss of focus.
    Press(c_Middle);
    Play(0.2);
    EXPECT_LT(m_Button.m_Face->LocalScale().x, 1);
    Drag({270, 600});
    Release();
    Press({270, 600});
    Drag(c_Middle);
    Release();
    Press(c_Middle);
    m_Runtime->SetFocus(false);
    Play(0.5);
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_FLOAT_EQ(m_Button.m_Face->LocalScale().x, 1);

    Tap(c_Middle);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ButtonTest, AFailingHandlerEndsOnlyItsClick) {
    m_Button.OnClick.Subscribe(&m_Button, [] { throw std::runtime_error("broken"); });
    Tap(c_Middle);
    Tap(c_Middle);
    // The counting handler ran on both taps, so the first error did not stop the second click.
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ButtonTest, GroupsAndRaycastersCloseItToTouches) {
    m_Group.m_IsInteractable = false;
    Tap(c_Middle);
    EXPECT_EQ(m_Clicks, 0);
    // A group that is not interactable still blocks: the touch lands on the button and does
    // nothing, instead of falling through to what lies behind.
    EXPECT_EQ(Canvas::HitTest(c_Middle), &m_Button.Object());

    // A group below one that lets touches through cannot take them back.
    m_Group.m_BlocksTouches = false;
    m_Button.Object().Add<CanvasGroup>();
    EXPECT_EQ(Canvas::HitTest(c_Middle), nullptr);
    m_Group.m_BlocksTouches = true;
    m_Root.Require<CanvasRaycaster>().SetEnabled(false);
    EXPECT_EQ(Canvas::HitTest(c_Middle), nullptr);
}

TEST_F(ButtonTest, IsHitWhereItIsSeen) {
    // Turned and doubled, the button covers x from 220 to 320 and y from 280 to 680. The first
    // point is inside only because of the turn, and the second would be inside without it.
    m_Group.Object().SetLocalRotation(Euler(0, 0, 90));
    m_Group.Object().SetLocalScale(2);
    EXPECT_EQ(Canvas::HitTest({270, 670}), &m_Button.Object());
    EXPECT_EQ(Canvas::HitTest({330, 480}), nullptr);
    // Flattened in either axis, it is not seen, though the point lies on its line.
    for (const Vec3 scale : {Vec3(0), Vec3(1e-5f, 1, 1), Vec3(1, 1e-5f, 1)}) {
        m_Group.Object().SetLocalScale(scale);
        EXPECT_EQ(Canvas::HitTest(c_Middle), nullptr) << scale.x << " " << scale.y;
    }
}

TEST_F(ButtonTest, TheTopmostBlockerTakesTheTouch) {
    auto& cover = Put<Image>(m_Root);
    // The cover is drawn later, and so on top, but it does not yet block touches.
    EXPECT_EQ(Canvas::HitTest(c_Middle), &m_Button.Object());

    Press(c_Middle);
    // The cover starts to block between press and release, so the release no longer lands on the
    // button.
    cover.m_BlocksTouches = true;
    Release();
    EXPECT_EQ(m_Clicks, 0);

    // A canvas of a higher order lifts the whole group above the cover.
    m_Group.Object().Add<Canvas>().m_SortingOrder = 1;
    Tap(c_Middle);
    EXPECT_EQ(m_Clicks, 1);
}

// A view of 800 units, whose content has a button in the middle of the screen and can move 3,200.
class ScrollViewTest : public ButtonTest {
protected:
    ScrollViewTest() {
        m_View.m_Content = m_Content;
        m_View.SetNormalizedPosition(1);
        m_Button.Object().SetParent(&m_Content.Object());
        Frames();
    }

    // Position 1 is the top and 0 the end, so 0.9375 means 200 units scrolled.
    float Scrolled() const { return (1 - m_View.NormalizedPosition()) * 3200; }

    // On the screen the view covers x from 70 to 470 and y from 280 to 680.
    ScrollView& m_View = Put<ScrollView>(m_Root, Vec2(800));
    UIRect& m_Content = Put(m_View.Object(), {800, 4000});
};

TEST_F(ScrollViewTest, ATremblingTapClicksButADragScrolls) {
    Press(c_Middle);
    // About 5 pixels, or 11 units, still count as a tap.
    Drag({272, 485});
    Release();
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    Press(c_Middle);
    // 100 pixels are 200 units. The finger then rests, so that the release has no speed left to
    // glide on.
    Drag({270, 580});
    Play(0.5);
    Release();
    Play(0.5);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_NEAR(Scrolled(), 200, 0.1);
}

TEST_F(ScrollViewTest, ADragBeginsAtADistanceInCanvasUnits) {
    // 15 pixels here are 30 of them, and scroll.
    Press(c_Middle);
    Drag({270, 495});
    Release();
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_GT(Scrolled(), 0);
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilItIsCaught) {
    Press({270, 300});
    for (float y = 310; y <= 340; y += 10) Drag({270, y});
    Release();
    Play(0.1);
    const float caught = Scrolled();
    // The finger itself moved 40 pixels, or 80 units; the rest is the glide.
    EXPECT_GT(caught, 120);

    // The button has moved with the content, so the tap has to follow it. This touch only stops
    // the glide and does not click.
    Tap(m_Button.Object().Position());
    Play(1);
    EXPECT_NEAR(Scrolled(), caught, 0.1);
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(ScrollViewTest, AGlideThatReachesTheEndStopsThere) {
    // This leaves 0.02 of 3,200, or 64 units, which is less than the 80 the finger moves.
    m_View.SetNormalizedPosition(0.02f);
    Frames();
    Press({270, 300});
    for (float y = 310; y <= 340; y += 10) Drag({270, y});
    Release();
    Play(0.2);
    EXPECT_NEAR(Scrolled(), 3200, 0.1);
    // Else the next touch would catch a glide instead of touching.
    EXPECT_FALSE(m_View.IsGliding());
}

TEST_F(ScrollViewTest, AButtonScrolledOutOfTheViewTakesNoTouches) {
    auto& input = Runtime::System<InputQueue>();
    input.Move(0, c_Middle);
    input.TurnWheel(-3);
    Frames();
    // The view's upper edge is at 680, so the button's middle is now beyond it.
    EXPECT_GT(m_Button.Object().Position().y, 680);
    EXPECT_EQ(Canvas::HitTest(m_Button.Object().Position()), nullptr);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheRange) {
    auto& input = Runtime::System<InputQueue>();
    input.Move(0, c_Middle);
    // It stops at the end: 3,200 units are 1,600 pixels on this screen.
    input.TurnWheel(-100);
    Frames();
    EXPECT_THAT(m_Button.Object().Position(), IsAt(270, 480 + 1600));

    input.TurnWheel(100);
    Frames();
    EXPECT_THAT(m_Button.Object().Position(), IsAt(270, 480));
}

TEST_F(ScrollViewTest, APositionHoldsForContentThatGrowsInTheSameFrameOfAShrunkenPanel) {
    m_View.Object().SetLocalScale(0);
    m_View.SetNormalizedPosition(0);
    m_Content.SetHeight(9000);
    Frames();
    m_View.Object().SetLocalScale(1);
    // At position 0 the content's lower left corner meets the view's, although the height was set
    // after the position and the view was scaled to nothing at the time.
    EXPECT_THAT(m_Content.ScreenBounds().min, IsAt(70, 280));
}

TEST_F(ScrollViewTest, ContentThatFitsStandsAtTheTop) {
    // It has nowhere to go.
    m_View.SetNormalizedPosition(0);
    m_Content.SetHeight(500);
    Frames();
    EXPECT_EQ(m_View.NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, DrawsOnlyWhatShowsAndClipsIt) {
    m_Content.SetHeight(200'000);
    // 2,000 images stand 100 units apart. Halfway down, the view shows -400 to 400 around the
    // content's middle, which holds those centred from -350 to 350: eight.
    for (int i = -1000; i < 1000; ++i) Put<Image>(m_Content.Object(), Vec2(80), {0, i * 100 + 50});
    m_View.SetNormalizedPosition(0.5f);
    Frames();

    EXPECT_EQ(DrawnQuads().size(), 8u);
    EXPECT_EQ(m_DrawList.interface.Batches().at(0).clip, (Bounds2{{70, 280}, {470, 680}}));
}

}  // namespace
