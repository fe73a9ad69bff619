/*
 * Builds what is drawn over the field during a level and hands each piece to the manager or the
 * caller. Small helpers make one widget each, add the panel component that drives it and fill in
 * its references; BuildHud then stores the panels in the manager. The skip button, the hard-level
 * marks and the health bar start hidden. The coin counter gets a canvas of its own, so that its
 * order can change apart from its neighbours'.
 */
#include "Scenes/Interface/Hud.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Game/UI/Panels/HardLevelPanel.h"
#include "Game/UI/Panels/HealthBarPanel.h"
#include "Game/UI/Panels/LevelPanel.h"
#include "Game/UI/Panels/SoftCurrencyPanel.h"
#include "Scenes/Interface/Widgets.h"

using namespace Theme;
using namespace Velmora::Core;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

// A button is placed by its centre, so half its width is added to bring its edge to the margin.
constexpr float c_ButtonInset = c_Margin + c_SquareButton.x / 2;
constexpr float c_ButtonGap = 16;
// Level with the faces of the first row's buttons, which stand on their lips.
constexpr float c_CounterRow = c_FirstRow + 4;
constexpr float c_ThirdRow = -356;

// A sprite that stretches only sideways, scaled as a whole to the height.
Image& Capsule(SceneObject& parent, const std::string& sprite, Vec2 size, Color tint = c_White) {
    // The rectangle is enlarged by the factor that the scale takes away. For a sprite 204 high and
    // a size of 350 by 102, the scale is 0.5 and the rectangle 700 by 204, which shows as 350 by
    // 102. Children of a capsule are scaled too, so labels go on its parent instead.
    const float scale = size.y / Sprite::Load(sprite)->size.y;
    Image& capsule = Picture(parent, sprite, {.size = size / scale}, tint);
    capsule.Object().SetLocalScale(scale);
    return capsule;
}

// A panel that is no more than its button.
ButtonPanel& AsPanel(UIButton& button) {
    // The panel sits on the button's own object, so hiding the panel hides the button.
    auto& panel = button.Object().Add<ButtonPanel>();
    panel.m_Button = button;
    return panel;
}

ButtonPanel& HomeButton(SceneObject& hud) {
    const Place place{.position = {c_ButtonInset + c_SquareButton.x + c_ButtonGap, c_FirstRow},
                      .anchor = Anchor::c_TopLeft};
    return AsPanel(IconButton(hud, "HomeButton", "icon_home", ButtonColor::Blue, place));
}

ButtonPanel& RestartButton(SceneObject& hud) {
    const Place place{.position = {-c_ButtonInset, c_SecondRow}, .anchor = Anchor::c_TopRight};
    return AsPanel(IconButton(hud, "RestartButton", "icon_restart", ButtonColor::Blue, place));
}

// As narrow as the restart button above it, to keep clear of the citadel's towers.
ButtonPanel& SkipButton(SceneObject& hud) {
    const Place place{.position = {-c_ButtonInset, c_ThirdRow}, .anchor = Anchor::c_TopRight};
    ButtonPanel& panel = AsPanel(IconButton(hud, "SkipButton", "icon_skip", ButtonColor::Orange, place));
    Label(panel.Object(), "Skip", 44, {.position = {0, 4}, .anchor = Anchor::c_Bottom});
    panel.SetActive(false);
    return panel;
}

LevelPanel& LevelLabel(SceneObject& hud) {
    constexpr Vec2 c_Size{350, 102};
    SceneObject& plate = Element(hud, "LevelPanel", {{0, c_CounterRow}, c_Size, Anchor::c_Top});
    Capsule(plate, "bar_frame", c_Size);
    auto& panel = plate.Add<LevelPanel>();
    panel.m_LevelText = Label(plate, "", 62, {{0, 2}, c_Size - Vec2(76, 0)});
    return panel;
}

// Beside the restart button, since the middle belongs to the castle's banner.
UIPanel& HardLevelBadge(SceneObject& parent) {
    constexpr Vec2 c_Size{170, 62};
    // Counted leftwards from the right edge: the margin, the restart button, a gap, then half the
    // badge's width, 85, to reach its centre.
    const float x = -c_Margin - c_SquareButton.x - c_ButtonGap - c_Size.x / 2;
    SceneObject& badge = Element(parent, "HardLevelBadge", {{x, c_SecondRow + 20}, c_Size, Anchor::c_TopRight});
    Capsule(badge, "lever_track", c_Size, Palette::c_SubtractGate);
    Picture(badge, "icon_skull", {{12, 2}, Vec2(80), Anchor::c_Left});
    Label(badge, "Hard", 40, {{20, 1}});
    badge.SetActive(false);
    return badge.Add<UIPanel>();
}

// It hangs before the castle, clear of the board.
UIPanel& HardLevelPopUp(SceneObject& parent) {
    SceneObject& popUp = Element(parent, "HardLevelPopUp", {{0, 451}, {860, 340}});
    Picture(popUp, "glow", {{0, 30}, {900, 560}}, Palette::c_SubtractGate.WithAlpha(0.8f));
    Picture(popUp, "icon_skull", {{0, 76}, Vec2(210)});
    TitleRibbon(popUp, "Hard Level", "ribbon_red", {{0, -82}, {760, 0}});
    popUp.SetActive(false);
    return popUp.Add<UIPanel>();
}

HardLevelPanel& HardLevelMarks(SceneObject& hud) {
    // The holder covers the HUD, so that the badge can keep to a corner and the pop-up to the
    // middle. It stays active while both of them start hidden.
    SceneObject& marks = Cover(hud, "HardLevelPanel");
    auto& panel = marks.Add<HardLevelPanel>();
    panel.m_HardLevelText = HardLevelBadge(marks);
    panel.m_HardLevelPopUp = HardLevelPopUp(marks);
    return panel;
}

HealthBarPanel& HealthBar(SceneObject& hud) {
    constexpr float c_FrameWidth = 10;
    SceneObject& bar = Element(hud, "HealthBar", {{0, c_HealthBarRow}, {700, 140}});
    auto& panel = bar.Add<HealthBarPanel>();

    // The bar's shape spans -288 to 336 and the heart, added later, -358 to -222, so the heart
    // lies over the bar's left end by 66.
    SceneObject& track = Element(bar, "Track", {{24, 0}});
    SceneObject& frame = Capsule(track, "bar_frame", {624, 82}).Object();
    panel.m_FillImage = Background(Cover(frame, "Fill", Vec2(c_FrameWidth)), "bar_fill", Palette::c_RedSquad);

    Text& number = Label(track, "0", 64, {{0, 2}});
    panel.m_Text = number.Object().Add<NumberCounter>();
    panel.m_PulseColor = c_Gold;
    panel.m_PopCurve = Curve::Smooth({{0, 1}, {0.3f, 1.6f}, {1, 1}});

    SceneObject& heart = Picture(bar, "icon_heart", {{-290, 0}, Vec2(136)}).Object();
    panel.m_UIPulseAnimation = heart.Add<UIPulseAnimation>();
    panel.m_UIPulseAnimation->m_PulseTime = 0.35f;

    bar.SetActive(false);
    return panel;
}

}  // namespace

void BuildHud(SceneObject& hud, UIManager& manager) {
    manager.m_HomeButton = HomeButton(hud);
    manager.m_RestartPanel = RestartButton(hud);
    manager.m_SkipPanel = SkipButton(hud);
    manager.m_LevelPanel = LevelLabel(hud);
    manager.m_HardLevelPanel = HardLevelMarks(hud);
    manager.m_HealthBarPanel = HealthBar(hud);
}

UIRect& BuildCoinCounter(SceneObject& counters, UIManager& manager) {
    const auto inRow = [](float row) { return Place{{-c_Margin - c_Pill.x / 2, row}, c_Pill, Anchor::c_TopRight}; };
    // This layer must be the coin's nearest canvas. While the win panel is shown, the canvas found
    // above the coin gets another order, and without this layer that would carry the lives counter
    // along.
    SceneObject& layer = Layer("Coins", Sorting::c_Counters, &counters);
    const Counter pill = CounterPill(layer, "CoinCounter", "icon_coin", inRow(c_CounterRow));

    auto& panel = pill.object.Add<SoftCurrencyPanel>();
    panel.m_Button = pill.object.Add<UIButton>();
    WireButton(*panel.m_Button);
    panel.m_SoftCurrencyText = pill.text.Object().Add<NumberCounter>();
    panel.m_SoftCurrencyRegisterDelay = 0.2f;
    // Two empty rectangles of the pill's size mark its places for play and for the menu. They hang
    // from the counters, not from the pill, so they stay put when it moves. The first is where the
    // pill is built.
    panel.m_GameplayPosition = Element(counters, "CoinsInPlay", inRow(c_CounterRow));
    panel.m_MainMenuPosition = Element(counters, "CoinsInMenu", inRow(c_SecondRow));
    manager.m_SoftCurrencyPanel = panel;
    return pill.icon.Rect();
}

VMRProjectDebugger& BuildDebugPanel(SceneObject& hud) {
    SceneObject& object =
        Element(hud, "DebugPanel", {.position = {c_Margin + 70, c_ThirdRow}, .anchor = Anchor::c_TopLeft});
    // The scale applies to the buttons' offsets as well: -66 and 66 end up about 36 either side of
    // the centre.
    object.SetLocalScale(0.55f);
    object.Add<CanvasGroup>().m_Alpha = 0.6f;

    auto& panel = object.Add<VMRProjectDebugger>();
    panel.m_PreviousLevelButton =
        IconButton(object, "DebugPreviousButton", "icon_previous", ButtonColor::Grey, {{-66, 0}});
    panel.m_NextLevelButton = IconButton(object, "DebugNextButton", "icon_next", ButtonColor::Grey, {{66, 0}});
#ifdef NDEBUG
    panel.m_DebuggerStatus = VMRProjectDebugger::DebuggerStatus::disabled;
#else
    panel.m_DebuggerStatus = VMRProjectDebugger::DebuggerStatus::enabled;
#endif
    return panel;
}
