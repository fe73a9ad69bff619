/*
 * Checks the hand, the circle, the captions and the other hints of a tutorial overlay that is
 * built alone in a scene, with one main camera and no game. Each test asks the manager for a hint,
 * plays simulated time, and then reads the position, scale, alpha or activity of the scene objects
 * that show it. The fixture builds the overlay before it takes references into it, so its members
 * depend on the order of their declaration. Expected places are screen points, so a world point
 * straight ahead of the camera is expected in the middle of the screen.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Scenes/Interface/TutorialOverlay.h"
#include "Support/CanvasTest.h"

namespace {

class TutorialOverlayTest : public CanvasTest {
protected:
    TutorialOverlayTest() { m_Camera.m_IsMain = true; }

    static TutorialManager& Build() {
        Scene::Build(BuildTutorialOverlay);
        return *TutorialManager::Instance();
    }

    Camera& m_Camera = Make<Camera>();
    TutorialManager& m_Tutorial = Build();
    SceneObject& m_Hand = m_Tutorial.m_Hand->Object();
    // A reference, so each expectation reads the alpha of that moment and not the one at the
    // start.
    const float& m_HandAlpha = m_Tutorial.m_HandAlpha->m_Alpha;
};

// The hand is at the start at 1.35 s and there again at 3.35 s. A loop that waited out its
// one-second delay each time would come back later.
TEST_F(TutorialOverlayTest, TheHandDragsOverAndOverAfterOneDelay) {
    m_Tutorial.HandDrag({0.5f, 0.5f, 0}, {100, 200, 0}, SpaceType::Viewport, SpaceType::Screen, 1);
    Play(0.9);
    EXPECT_EQ(m_HandAlpha, 0);

    const struct {
        double time;
        Vec2 position;
    } moments[] = {{1.35, c_Middle}, {2.52, {100, 200}}, {3.35, c_Middle}};
    for (const auto& [time, position] : moments) {
        // The table holds times on the clock, so only what is left until each of them is played.
        Play(time - Time::Now());
        EXPECT_THAT(m_Hand.Position(), IsAt(position.x, position.y)) << time;
        EXPECT_FLOAT_EQ(m_Hand.LocalScale().x, 1.2f) << time;
        EXPECT_EQ(m_HandAlpha, 1) << time;
    }
    Play(0.5);
    EXPECT_FLOAT_EQ(m_Hand.LocalScale().x, 1) << "pressed while it moves";
}

TEST_F(TutorialOverlayTest, TheHandFindsItsPlaceAgainAfterAResize) {
    m_Tutorial.HandDrag({0, 0, 5}, {1, 0, 5});
    Play(1);
    // The start lies straight ahead of the camera, so it moves with the middle of the screen: 600
    // x 800 puts it at (300, 400).
    m_Runtime->SetScreenSize({600, 800});
    Play(1.35);
    EXPECT_THAT(m_Hand.Position(), IsAt(300, 400));
}

TEST_F(TutorialOverlayTest, ASingleTapReplacesADragAndRetreatsBeforeItHides) {
    m_Tutorial.HandDrag({0, 0, 5}, {1, 0, 5});
    Play(0.8);
    // The drag is interrupted while its hand is pressed, so its scale must be reset as well as its
    // alpha.
    m_Tutorial.HandTap({100, 200, 0}, SpaceType::Screen, 0, 0.25f, 0.25f, false);
    EXPECT_EQ(m_HandAlpha, 0);
    EXPECT_EQ(m_Hand.LocalScale().x, m_Tutorial.m_HandUpScale) << "the drag was pressing";
    Play(0.6);
    EXPECT_THAT(m_Hand.Position(), IsAt(100, 200));

    EXPECT_TRUE(PlayUntil([&] { return !m_Hand.IsActive(); }, 1));
    // The hand ends 30 to the right of the tapped point and 60 below it in y, and is already
    // transparent when it is switched off.
    EXPECT_THAT(m_Hand.Position(), IsAt(130, 140));
    EXPECT_EQ(m_HandAlpha, 0);
}

TEST_F(TutorialOverlayTest, ATapFollowsItsObjectAndEndsWithIt) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({1, 1, 5});
    m_Tutorial.HandTap(target);
    Play(0.1);
    // The target moves after the tap has begun, so a position taken once at the call would fail
    // here.
    target.SetPosition({0, 0, 5});
    Play(0.3);
    EXPECT_THAT(m_Hand.Position(), IsAt(270, 480));

    Play(1.2);
    target.Destroy();
    EXPECT_TRUE(PlayUntil([&] { return !m_Hand.IsActive(); }, 2));
}

TEST_F(TutorialOverlayTest, TheCircleOutlastsTheHandAndLeavesOnlyWhenGivenADuration) {
    const SceneObject& circle = m_Tutorial.m_Circle->Object();
    m_Tutorial.Circle({100, 200, 0}, SpaceType::Screen);
    m_Tutorial.StopHand();
    Play(5);
    EXPECT_TRUE(circle.IsActive());
    EXPECT_THAT(circle.Position(), IsAt(100, 200));
    EXPECT_EQ(std::pair(circle.LocalScale().x, m_Tutorial.m_CircleAlpha->m_Alpha), std::pair(1.0f, 1.0f));

    // The last argument is the duration that the first call left out. The circle is still there
    // after 1.2 s and gone after 1.4 s.
    m_Tutorial.Circle({100, 200, 0}, SpaceType::Screen, 0, 0.3f, 0.25f, 1);
    Play(1.2);
    EXPECT_TRUE(circle.IsActive());
    Play(0.2);
    EXPECT_FALSE(circle.IsActive());
}

TEST_F(TutorialOverlayTest, HintsTakeNoTouchesAndAllGoTogether) {
    EXPECT_TRUE(DrawnQuads().empty());
    m_Tutorial.HandTap({0, 0, 5});
    m_Tutorial.Circle({0, 0, 5});
    m_Tutorial.ShowText("Hello");
    m_Tutorial.ShowCustomObject(0);
    m_Tutorial.StartArrowAnimation();
    m_Tutorial.StartAnimFocus1();
    m_Tutorial.StartAnimFocus2();
    // An index out of range throws, and the hints already shown stay for the checks below.
    EXPECT_THROW(m_Tutorial.ShowCustomObject(-1), std::out_of_range);
    Play(0.5);
    EXPECT_EQ(Canvas::HitTest(c_Middle), nullptr);
    EXPECT_EQ(Canvas::HitTest(m_Tutorial.m_Text->Object().Position()), nullptr);

    m_Tutorial.StopAll();
    Play(3);
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(TutorialOverlayTest, TheCaptionsCardGrowsAwayFromTheBoard) {
    const auto cardFor = [&](std::string_view text) {
        m_Tutorial.ShowText(text);
        // The card takes its new size in a frame, so the bounds are read after one has run.
        Frames();
        return m_Tutorial.m_Text->Object().GetInChildren<Image>()->Rect().ScreenBounds();
    };
    const Bounds2 small = cardFor("Go!");
    const Bounds2 large = cardFor("Drag from the commander through squads of one colour, then let go to attack.");
    // The edge at min.y stays where it is and a longer text moves only max.y. The width stays
    // under the 540 of the screen, so the text has to wrap.
    EXPECT_NEAR(large.min.y, small.min.y, 0.01);
    EXPECT_GT(large.max.y, small.max.y);
    EXPECT_LT(large.Size().x, 540);
}

}  // namespace
