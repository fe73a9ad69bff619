/*
 * Plays the menu's building blocks through time and measures scale, alpha, height and order midway
 * and at the end. PanelTest joins a panel to a canvas, a dimming backdrop and a button, and its
 * notes record when callbacks arrive and whether the panel was active then. The remaining tests
 * build a single element each on ElementTest. Many cases interrupt one movement with another,
 * because the later request has to win without a jump and without leftovers from the earlier one.
 */
#include "Game/UI/Base/UIIcon.h"
#include "Game/UI/Base/UIPanel.h"
#include "Game/UI/ElementTest.h"
#include "Game/UI/MainMenuPanels/BottomButton.h"
#include "Game/UI/MainMenuPanels/StartFromMetaPanel.h"

namespace {

using namespace Velmora::UI;

class PanelTest : public ElementTest {
protected:
    // The backdrop's full strength is the alpha that its image starts with, so fades run between 0
    // and 0.8 and not up to 1.
    static constexpr float c_Dim = 0.8f;
    // An order unlike the 401 a test asks for, so that a restored canvas can be told from one that
    // was never put back.
    static constexpr int c_RestingOrder = 7;

    PanelTest() {
        m_Canvas.m_SortingOrder = c_RestingOrder;
        m_Backdrop = MakeElement<TransparentBackgroundController>([&](auto& backdrop) {
            m_Dimmer = backdrop.m_Background = Put<Image>(backdrop.Object());
            m_Dimmer->m_Color = c_Black.WithAlpha(c_Dim);
            backdrop.m_Button = m_Dimmer->Object().Add<Button>();
            backdrop.SetInteractibility(false);
        });
        m_Panel = MakeElement<UIPanel>([&](UIPanel& panel) {
            panel.m_ParentCanvas = m_Canvas;
            panel.m_TransparentBackgroundController = m_Backdrop;
            m_Button = AddButton(panel.Object());
            panel.SetActive(false);
        });
    }

    // The panel's state is read when the callback runs, not when it is made, so the note tells
    // whether the call came before or after the panel was switched.
    Callback Note(std::string what) {
        return
            [this, what] { m_Notes.push_back(what + (m_Panel->IsActive() ? " while active" : " while inactive")); };
    }

    Ref<TransparentBackgroundController> m_Backdrop;
    Ref<Image> m_Dimmer;
    Ref<UIPanel> m_Panel;
    Ref<UIButton> m_Button;
    std::vector<std::string> m_Notes;
};

// The delay holds the scale at 0, and the pop starts after it. The borrowed order of 401 has to
// last through the closing movement, otherwise the shrinking panel could drop behind others before
// it is gone.
TEST_F(PanelTest, PopsFromNothingAfterItsDelayAndKeepsItsOrderUntilItHasClosed) {
    m_Panel->OpenPanel(false, 401, Note("opened"), 1);
    Play(0.9);
    EXPECT_EQ(ScaleOf(*m_Panel), 0);
    Play(0.1 + c_PopTime);
    EXPECT_EQ(ScaleOf(*m_Panel), 1);

    // Opening an open panel does not replay the pop, but the caller still gets its callback.
    // c_KeepSorting leaves the order at 401.
    m_Panel->OpenPanel(false, UIPanel::c_KeepSorting, Note("open already"));
    EXPECT_EQ(ScaleOf(*m_Panel), 1);
    m_Panel->ClosePanel(false, Note("closed"));
    Play(0.2);
    EXPECT_EQ(m_Canvas.m_SortingOrder, 401);
    Play(0.2);
    EXPECT_EQ(m_Canvas.m_SortingOrder, c_RestingOrder);
    EXPECT_FALSE(m_Panel->IsActive());
    EXPECT_THAT(m_Notes,
                testing::ElementsAre("opened while active", "open already while active", "closed while active"));
}

// An immediate change calls back before it switches the panel, so the notes show the state from
// before. The next ordinary opening must still start from 0, although the panel never shrank on
// its way out.
TEST_F(PanelTest, ImmediateChangesCallBackFirstAndLeaveTheNextPopWhole) {
    m_Panel->OpenPanel(true, Note("opened"));
    EXPECT_TRUE(m_Panel->IsActive());
    m_Panel->ClosePanel(true, Note("closed"));
    EXPECT_FALSE(m_Panel->IsActive());
    EXPECT_THAT(m_Notes, testing::ElementsAre("opened while inactive", "closed while active"));

    m_Panel->OpenPanel();
    EXPECT_TRUE(m_Panel->IsActive());
    EXPECT_EQ(ScaleOf(*m_Panel), 0);
}

// The callback comes between 0.2 and 0.35 seconds even though there is nothing to close, so a
// caller that waits for it sees the same timing in both cases.
TEST_F(PanelTest, AClosedPanelStillTakesItsTimeToClose) {
    m_Panel->ClosePanel(false, Note("closed"));
    Play(0.2);
    EXPECT_THAT(m_Notes, testing::IsEmpty());
    Play(0.15);
    EXPECT_THAT(m_Notes, testing::ElementsAre("closed while inactive"));
}

// A replaced request never calls back, so of three callbacks the last one alone is noted.
TEST_F(PanelTest, TheLaterRequestWinsFromWhereTheEarlierOneWas) {
    m_Panel->OpenPanel(false, Note("first open"));
    Play(0.1);
    m_Panel->ClosePanel(false, Note("close"));
    Play(0.2);
    const float scale = ScaleOf(*m_Panel);
    m_Panel->OpenPanel(false, Note("second open"));
    // The new opening carries on from the scale that the closing had reached. Starting again from
    // 0 would show as a jump.
    EXPECT_EQ(ScaleOf(*m_Panel), scale);
    Play(1);
    EXPECT_THAT(m_Notes, testing::ElementsAre("second open while active"));
    EXPECT_EQ(ScaleOf(*m_Panel), 1);
}

// The first tap starts the closing, and the second lands while it is under way and must not count.
TEST_F(PanelTest, NoButtonAnswersWhileThePanelCloses) {
    int taps = 0;
    m_Button->AddListener(&m_Canvas, [&] {
        ++taps;
        m_Panel->ClosePanel();
    });
    // The second round reopens the panel in the middle of its closing, so the button has to answer
    // again at once.
    for (const int expected : {1, 2}) {
        m_Panel->OpenPanel(true);
        TapOn(*m_Button);
        TapOn(*m_Button);
        EXPECT_EQ(taps, expected);
    }
}

TEST_F(PanelTest, TheBackdropFadesSmoothlyAndAnswersOnlyWhileFullyShown) {
    EXPECT_FALSE(m_Dimmer->Object().IsActive());
    m_Backdrop->SetTransparentBackground(true, 1, false, true);
    Play(0.25);
    // The fade is eased: a quarter of the way in, 3 x 0.25^2 - 2 x 0.25^3 gives 0.156 of the full
    // alpha, where a straight fade would give 0.25.
    EXPECT_NEAR(m_Dimmer->m_Color.a, c_Dim * 0.156f, 0.01f);
    EXPECT_FALSE(m_Backdrop->m_Button->CanBeClicked());
    Play(0.8);
    EXPECT_EQ(m_Dimmer->m_Color, c_Black.WithAlpha(c_Dim));
    EXPECT_TRUE(m_Backdrop->m_Button->CanBeClicked());

    m_Backdrop->SetTransparentBackground(false, 1, false, true);
    // Clicks stop as soon as the fade-out begins, while the backdrop can still be seen.
    EXPECT_FALSE(m_Backdrop->m_Button->CanBeClicked());
    Play(0.5);
    EXPECT_NEAR(m_Dimmer->m_Color.a, c_Dim / 2, 0.02f);
    Play(0.55);
    EXPECT_FALSE(m_Dimmer->Object().IsActive());
}

// Closing a panel that was never opened must not bring the backdrop up on its way out. In the
// second part the backdrop is still fading in when the panel closes at once, and that fade must
// not finish later.
TEST_F(PanelTest, AClosedPanelNeverLeavesOrFlashesItsBackdrop) {
    m_Panel->ClosePanel();
    EXPECT_FALSE(m_Dimmer->Object().IsActive());

    m_Panel->OpenPanel();
    Play(0.1);
    m_Panel->ClosePanel(true);
    Play(1);
    EXPECT_FALSE(m_Dimmer->Object().IsActive());
}

// Clicks and the badge switch with the request itself, ahead of the movement. With an override
// set, that rectangle shrinks and the button's own scale stays at 1.
TEST_F(ElementTest, AButtonAndItsBadgeFollowItsOpenAndCloseAtOnce) {
    UIButton& button = AddButton(m_Root);
    button.m_NotificationGroup = button.Object().AddChild("Badge");
    button.m_OverrideRectTransfrom = Put<UIRect>(button.Object());

    button.ClosePanel();
    EXPECT_FALSE(button.m_Button->m_IsInteractable);
    EXPECT_FALSE(button.m_NotificationGroup->IsActiveSelf());
    Play(c_PopTime);
    EXPECT_EQ(ScaleOf(button), 1);
    EXPECT_NEAR(ScaleOf(*button.m_OverrideRectTransfrom), 0, 1e-5);

    button.OpenPanel();
    EXPECT_TRUE(button.m_Button->CanBeClicked());
    EXPECT_TRUE(button.m_NotificationGroup->IsActive());
}

TEST_F(ElementTest, AnIconRisesAndLightsUpWhileSelected) {
    auto& icon = MakeElement<UIIcon>([](UIIcon& made) {
        made.m_Icon = Put<UIRect>(made.Object()).Object();
        made.m_BackgroundSelected = Put<CanvasGroup>(made.Object());
    });
    // The resting place moves with the element, as it does when the window is resized.
    icon.Object().SetPosition(icon.Object().Position() + Vec3(0, 35, 0));
    // Read after the move above, since a height remembered from when the icon was made would be 35
    // too low.
    const float restingY = icon.m_Icon->Position().y;
    for (const bool isSelected : {true, false}) {
        // Each round starts from the opposite state, so the background's change must come from
        // this call.
        EXPECT_NE(icon.m_BackgroundSelected->IsRunning(), isSelected);
        icon.SetSelected(isSelected, false);
        Play(0.25);
        EXPECT_NEAR(icon.m_Icon->Position().y, restingY + (isSelected ? 60 : 0), 0.01);
        EXPECT_EQ(icon.m_BackgroundSelected->IsRunning(), isSelected);
    }

    icon.m_SelectCurve = Curve::Linear({{0, 0}, {1, 2}});
    // This moves the whole element, not the icon inside it. The curve climbs to 2, and progress
    // has to be held at 1 for the element to stop at its target.
    icon.StartSequence(icon.MoveYSequence(restingY + 100));
    Play(0.15);
    EXPECT_NEAR(icon.Object().Position().y, restingY + 100, 0.01) << "a curve above 1 does not overshoot";
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("initialY ")));
}

// The deselection is broken off after 0.1 seconds. Its ending would hide the name and the
// highlight, so it must not run once the tab is selected again.
TEST_F(ElementTest, ATabSelectedAgainInTheMiddleOfItsDeselectionEndsSelected) {
    auto& tab = MakeElement<BottomButton>([](BottomButton& made) {
        made.m_Button = made.Object().Add<Button>();
        made.m_NameText = Put<Text>(made.Object());
        made.m_SelectedCanvas = Put<CanvasGroup>(made.Object());
        made.m_SelectedRect = made.m_SelectedCanvas->Object().Require<UIRect>();
        made.m_Canvas = made.Object().Add<Canvas>();
    });
    tab.Initialize(true);
    EXPECT_TRUE(tab.m_NameText->Object().IsActive());
    EXPECT_EQ(tab.m_SelectedRect->Size().y, 310);
    EXPECT_EQ(tab.m_Canvas->m_SortingOrder, 301);
    // A selected tab cannot be tapped again.
    EXPECT_FALSE(tab.m_Button->m_IsInteractable);
    // The highlight's alpha is checked a frame later than the rest.
    Frames();
    EXPECT_EQ(tab.m_SelectedCanvas->m_Alpha, 1);

    tab.SetSelected(false);
    Play(0.1);
    tab.SetSelected(true);
    Play(0.5);
    EXPECT_TRUE(tab.m_NameText->Object().IsActive());
    EXPECT_TRUE(tab.m_SelectedCanvas->Object().IsActive());
    EXPECT_EQ(tab.m_SelectedCanvas->m_Alpha, 1);
    EXPECT_EQ(tab.m_SelectedRect->Size().y, 310);
}

// The cases share one panel and depend on their order: c_LastLevel leaves the caption alone, so
// "Level 4" is still there from the case before. The hint names the third argument, 6, whatever
// the level is, and its text is compared just when it is shown.
TEST_F(ElementTest, ThePlayButtonNamesItsLevelAndTheLevelThatBuildsNext) {
    auto& panel = MakeElement<StartFromMetaPanel>([](StartFromMetaPanel& made) {
        made.m_StartLevelText = Put<Text>(made.Object());
        made.m_BuildLevelText = Put<Text>(made.Object());
        made.m_BuildLevelTransform = made.m_BuildLevelText->Rect();
    });
    const struct {
        int level;
        bool showsHint;
        const char* caption;
        const char* hint;
    } cases[] = {
        {4, true, "Level 4", "Complete <color=#FFE575>Level 6</color> to Build"},
        {StartFromMetaPanel::c_LastLevel, false, "Level 4", ""},
        {7, true, "Level 7", "Complete <color=#FFE575>Level 6</color> to Build"},
    };
    for (const auto& [level, showsHint, caption, hint] : cases) {
        panel.Initialize(level, showsHint, 6);
        EXPECT_EQ(panel.m_StartLevelText->GetText(), caption) << level;
        EXPECT_EQ(panel.m_BuildLevelTransform->Object().IsActiveSelf(), showsHint) << level;
        if (showsHint) EXPECT_EQ(panel.m_BuildLevelText->GetText(), hint) << level;
    }
}

}  // namespace
