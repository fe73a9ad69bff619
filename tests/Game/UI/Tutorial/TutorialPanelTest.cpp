/*
 * Follows the tutorial's hand between two world points while touches come and go. The hand's place
 * is compared with the points as the camera projects them, and its active flag tells whether it is
 * seen.
 */
#include "Engine/Render/Camera.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Support/CanvasTest.h"

namespace {

class TutorialPanelTest : public CanvasTest {
protected:
    static constexpr Vec3 c_From{-1, 0, 10};
    static constexpr Vec3 c_To{1, 0, 10};

    TutorialPanelTest() {
        m_Camera.m_IsMain = true;
        m_Panel.m_Hand = m_Hand.Require<UIRect>();
    }

    float ScreenX(Vec3 point) const { return m_Camera.WorldToScreen(point).x; }

    // The order of these members matters, since the hand is put under the panel and the
    // constructor then hands it over.
    Camera& m_Camera = Make<Camera>();
    TutorialPanel& m_Panel = Put<TutorialPanel>(m_Root);
    SceneObject& m_Hand = Put(m_Panel.Object()).Object();
};

TEST_F(TutorialPanelTest, ATouchPausesTheHandWhichFinishesItsCycleUnseen) {
    m_Panel.StartTutorial(c_From, c_To);
    Play(1.14);
    EXPECT_TRUE(m_Hand.IsActive());
    EXPECT_NEAR(m_Hand.Position().x, 270, 5);

    Press(c_Middle);
    // Five seconds under a touch do not move the hand; after the release it needs only the rest of
    // its cycle, ending at c_To before it reappears at c_From.
    Play(5);
    EXPECT_NEAR(m_Hand.Position().x, 270, 5);
    Release();
    Play(1.3);
    EXPECT_FALSE(m_Hand.IsActive());
    EXPECT_NEAR(m_Hand.Position().x, ScreenX(c_To), 0.1);
    Play(0.3);
    EXPECT_TRUE(m_Hand.IsActive());
    EXPECT_NEAR(m_Hand.Position().x, ScreenX(c_From), 0.1);
}

TEST_F(TutorialPanelTest, ANewHintReplacesTheOldOneAndWaitsForTheTouchToEnd) {
    EXPECT_FALSE(m_Panel.Object().IsActive());
    m_Panel.StartTutorial(c_From, c_To);
    Play(1);
    Press(c_Middle);
    // The points are swapped, so a hand seen at c_To after the release is at the start of the new
    // hint.
    m_Panel.StartTutorial(c_To, c_From);
    Play(1);
    EXPECT_FALSE(m_Hand.IsActive());

    Release();
    Play(0.5);
    EXPECT_TRUE(m_Hand.IsActive());
    EXPECT_NEAR(m_Hand.Position().x, ScreenX(c_To), 0.1);
    m_Panel.StopTutorial();
    EXPECT_FALSE(m_Panel.Object().IsActive());
}

}  // namespace
