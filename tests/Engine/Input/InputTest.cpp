/*
 * Queues touches by hand and checks which phases the game sees, frame by frame. NextPhases runs
 * one frame and then lists the phases of the current touches, so each call moves time on and the
 * expectations must stay in their order.
 */
#include "Engine/Input/InputQueue.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

class InputTest : public RuntimeTest {
protected:
    std::vector<TouchPhase> NextPhases() {
        Frames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }

    InputQueue& m_Queue = Runtime::System<InputQueue>();
};

TEST_F(InputTest, AWholeDragBetweenTwoFramesLosesNothing) {
    m_Queue.Press(0, {1, 1});
    m_Queue.Move(0, {2, 1});
    m_Queue.Release(0, {2, 2});
    m_Queue.Press(0, {9, 9});

    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Began));
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Moved));
    // The release at (2, 2) adds a last point to the move's path, while the end itself waits for
    // the next frame.
    EXPECT_THAT(Input::Touches()[0].path, ElementsAre(Vec2(2, 1), Vec2(2, 2)));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Ended));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Began));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Stationary));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredAndLostFocusCancelsTheFirst) {
    Input::SetMultiTouch(false);
    m_Queue.Press(0, {1, 1});
    m_Queue.Press(1, {5, 5});
    m_Queue.Release(1, {6, 6});
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Began));

    m_Runtime->SetFocus(false);
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Canceled));
    EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST_F(InputTest, FingersThatCameDownBeforeMultiTouchWasSwitchedOffStillEnd) {
    m_Queue.Press(0, {1, 1});
    m_Queue.Press(1, {5, 5});
    Input::SetMultiTouch(false);
    m_Queue.CancelAll();
    // Both fingers must get their end within these two frames, or a touch would still be listed in
    // the third.
    Frames(2);
    EXPECT_THAT(NextPhases(), ElementsAre());
}

}  // namespace
