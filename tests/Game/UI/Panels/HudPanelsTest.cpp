/*
 * Runs the panels shown during play through losses, refills and requests, and checks their
 * figures, colours, scales and events. The health bar and the move counter share the same warning
 * parts, wired by one helper, and the same tally of how often they ran out. The level label and
 * the hard level pop-up are tested on their own.
 */
#include "Game/UI/ElementTest.h"
#include "Game/UI/Panels/HardLevelPanel.h"
#include "Game/UI/Panels/HealthBarPanel.h"
#include "Game/UI/Panels/LevelPanel.h"
#include "Game/UI/Panels/MoveCounterPanel.h"

namespace {

using namespace Velmora::UI;

class HudPanelsTest : public ElementTest {
protected:
    static void WireWarning(LowValuePanel& panel) {
        panel.m_UIPulseAnimation = Put<UIPulseAnimation>(panel.Object());
        // A constant curve holds the popping figure at exactly twice its size until the pop ends,
        // so a test can compare the scale without minding the moment.
        panel.m_PopCurve = Curve::Constant(2);
    }

    HealthBarPanel& MakeHealthBar() {
        HealthBarPanel::OnOutOfHealth.Subscribe(&m_Canvas, [this] { ++m_TimesRunOut; });
        return MakeElement<HealthBarPanel>([](HealthBarPanel& bar) {
            WireWarning(bar);
            bar.m_FillImage = Put<Image>(bar.Object());
            bar.m_Text = Put<Text>(bar.Object()).Object().Add<NumberCounter>();
        });
    }

    // Counts the out-of-health event or the out-of-moves event, whichever the test subscribes to.
    int m_TimesRunOut = 0;
};

TEST_F(HudPanelsTest, TheHealthBarWarnsFromALossToFiveUntilItIsFilledAgain) {
    HealthBarPanel& bar = MakeHealthBar();
    const Text& number = *bar.m_Text->Text;
    bar.Initialize(7);
    bar.LooseHealth();
    Play(0.6);
    EXPECT_EQ(number.GetText(), "6");
    EXPECT_EQ(number.m_Color, c_White);
    EXPECT_FLOAT_EQ(bar.m_FillImage->m_FillAmount, 6 / 7.0f);

    // This loss goes from 6 to 5, which starts the warning: red and the pop come within the call,
    // the pulse goes on after the pop has ended.
    bar.LooseHealth();
    EXPECT_EQ(number.m_Color, c_Red);
    EXPECT_EQ(ScaleOf(number), 2);
    Play(3);
    EXPECT_EQ(ScaleOf(number), 1);
    EXPECT_NEAR(ScaleOf(*bar.m_UIPulseAnimation), 1.15f, 0.01f);

    // Three is below the warning limit, yet the figure turns white and the pulse stops, because a
    // fill clears the warning and only a loss raises it.
    bar.Initialize(3);
    Play(0.5);
    EXPECT_EQ(number.m_Color, c_White);
    EXPECT_EQ(ScaleOf(*bar.m_UIPulseAnimation), 1);
}

// As at the next level, and after a revive.
TEST_F(HudPanelsTest, AFilledBarShowsItsNewFigureAtOnceAndCountsOnFromIt) {
    HealthBarPanel& bar = MakeHealthBar();
    const Text& number = *bar.m_Text->Text;
    bar.Initialize(3);
    // Twelve is a rise from 3 and five a fall from 11, and both must show without a count. The
    // later look, after 1.5 seconds, would catch an old count still writing to the text.
    for (const int health : {12, 5}) {
        bar.Initialize(health);
        EXPECT_EQ(number.GetText(), std::to_string(health));
        bar.LooseHealth();
        EXPECT_EQ(number.GetText(), std::to_string(health - 1));
        Play(1.5);
        EXPECT_EQ(number.GetText(), std::to_string(health - 1));
    }
}

TEST_F(HudPanelsTest, TheHealthRunsOutWhenTheBarHasEmptiedUnlessItIsFilledMeanwhile) {
    HealthBarPanel& bar = MakeHealthBar();
    bar.Initialize(1);
    bar.LooseHealth();
    // The event waits for the bar to empty: it has not come 0.4 seconds after the last loss, but
    // has by 0.6.
    Play(0.4);
    EXPECT_EQ(m_TimesRunOut, 0);
    Play(0.2);
    EXPECT_EQ(m_TimesRunOut, 1);

    // Health is not held at zero, so this loss gives -1. The refill comes 0.2 seconds later,
    // before the bar has emptied, and must cancel the pending event.
    bar.LooseHealth();
    EXPECT_EQ(bar.GetHealth(), -1);
    Play(0.2);
    bar.Initialize(5);
    Play(1);
    EXPECT_EQ(bar.m_FillImage->m_FillAmount, 1);
    EXPECT_EQ(m_TimesRunOut, 1);
}

TEST_F(HudPanelsTest, TheMoveCounterWarnsAndStopsAtZero) {
    auto& counter = MakeElement<MoveCounterPanel>([](MoveCounterPanel& made) {
        WireWarning(made);
        made.m_Text = Put<Text>(made.Object());
        made.m_TextParent = Put<UIRect>(made.Object());
    });
    MoveCounterPanel::OnOutOfMoves.Subscribe(&counter, [this] { ++m_TimesRunOut; });

    counter.Initialize(2);
    // The event comes within the call that reaches zero. The third call finds nothing left to
    // take, so the text stays at 0 and the event is not raised again.
    for (const auto& [text, timesRunOut] : {std::pair{"1", 0}, {"0", 1}, {"0", 1}}) {
        counter.ReduceMoveCount();
        EXPECT_EQ(counter.m_Text->GetText(), text);
        EXPECT_EQ(m_TimesRunOut, timesRunOut);
    }
    EXPECT_EQ(counter.m_Text->m_Color, c_Red);
    EXPECT_EQ(ScaleOf(*counter.m_TextParent), 2);
    counter.Initialize(2);
    EXPECT_EQ(counter.m_Text->m_Color, c_White);
}

TEST_F(HudPanelsTest, TheLevelLabelLightsUpToThreePipsOfTheChaptersRow) {
    auto& panel = MakeElement<LevelPanel>();
    for (int count = 1; count <= 4; ++count) {
        auto& [row, pips] = panel.m_SubLevelObjects.emplace_back(panel.Object().AddChild("Row"));
        for (int i = 0; i < count; ++i) pips.emplace_back(row->AddChild("Pip"));
    }

    // The count picks the row with that many pips, and index + 1 pips light up, kept between one
    // and three. Index 5 in a row of 4 lights three, index -1 still lights one, and a count of 5
    // has no row, so nothing shows.
    const std::tuple<int, int, std::string> cases[] = {{5, 4, "***."}, {-1, 2, "*."}, {1, 3, "**."}, {0, 5, ""}};
    for (const auto& [index, count, expected] : cases) {
        panel.SetSubLevel(index, count);
        std::string shown;
        for (const auto& [row, pips] : panel.m_SubLevelObjects) {
            if (!row->IsActive()) continue;
            for (const auto& pip : pips) shown += pip->IsActive() ? '*' : '.';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(HudPanelsTest, TheHardLevelPopUpStaysThreeSecondsFromTheLastRequest) {
    auto& panel = MakeElement<HardLevelPanel>(
        [](HardLevelPanel& made) { made.m_HardLevelPopUp = Put<UIPanel>(made.Object()); });
    panel.ActivateHardLevelPopUp();
    Play(2);
    panel.ActivateHardLevelPopUp();
    // This is 4.9 seconds after the first request but 2.9 after the second. Had the second not
    // restarted the wait, the pop-up would be gone by now.
    Play(2.9);
    EXPECT_EQ(ScaleOf(*panel.m_HardLevelPopUp), 1);
    Play(0.1 + c_PopTime);
    EXPECT_FALSE(panel.m_HardLevelPopUp->IsActive());
}

}  // namespace
