/*
 * Slides a side button's bar between x 0 and x 300 by tapping, and interrupts the slide in two
 * ways. Each check first plays slightly longer than a slide, so it sees the bar at rest.
 */
#include "Game/UI/ElementTest.h"
#include "Game/UI/SideButton.h"

namespace {

using Velmora::UI::SideButton;
using SideButtonTest = ElementTest;

TEST_F(SideButtonTest, StartsOpenAndTakesTouchesOnlyAtRest) {
    auto& side = MakeElement<SideButton>([&](SideButton& made) {
        made.m_OpenButton = AddButton(made.Object());
        made.m_CloseButton = AddButton(made.Object());
        made.m_UIRaycaster = m_Root.Require<CanvasRaycaster>();
        made.m_MovingBar = Put<UIRect>(made.Object());
        made.m_OpenTarget = Put<UIRect>(made.Object());
        made.m_OpenTarget->SetAnchoredPosition({300, 0});
    });
    const auto barAfterSlide = [&] {
        Play(c_PopTime);
        return side.m_MovingBar->AnchoredPosition().x;
    };

    Frames();
    TapOn(side);
    EXPECT_EQ(barAfterSlide(), 300);
    TapOn(side);
    EXPECT_EQ(barAfterSlide(), 0);

    TapOn(side);
    Play(0.15);
    EXPECT_NEAR(side.m_MovingBar->AnchoredPosition().x, 150, 25);
    // Selecting a slice halfway out turns the bar round: it ends at 0, with the open button ready
    // again instead of the close button.
    SideButton::OnSliceSelected.Raise();
    EXPECT_EQ(barAfterSlide(), 0);
    EXPECT_TRUE(side.m_OpenButton->IsRunning());
    EXPECT_FALSE(side.m_CloseButton->IsRunning());

    TapOn(side);
    Play(0.15);
    // Switching the object off cuts the slide short. It must still reach 300 afterwards, and the
    // next tap shows that touches are taken again.
    side.Object().SetActive(false);
    side.Object().SetActive(true);
    EXPECT_EQ(barAfterSlide(), 300) << "a slide that was cut short goes on";
    TapOn(side);
    EXPECT_EQ(barAfterSlide(), 0);
}

}  // namespace
