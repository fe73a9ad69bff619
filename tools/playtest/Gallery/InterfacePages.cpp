/*
 * Builds the pages for the side bar, the counters, the texts and the tutorial hints. The helpers
 * wire up one component each, with the children it needs, and hand it back; a page's builder keeps
 * references to them in the callbacks of its buttons. Those callbacks run long after the builder
 * has returned, so they capture by value, and the tables that they read are static.
 */
#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Template.h"
#include "Game/UI/Base/UIIcon.h"
#include "Game/UI/Loading/LoadingBar.h"
#include "Game/UI/Panels/HardCurrencyPanel.h"
#include "Game/UI/Panels/LevelPanel.h"
#include "Game/UI/Panels/MoveCounterPanel.h"
#include "Game/UI/SideButton.h"
#include "Game/UI/TextHelpers/CircularText.h"
#include "Game/UI/TextHelpers/TextRectFitter.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Scenes/Interface/TutorialOverlay.h"
#include "Scenes/Interface/Widgets.h"
#include "playtest/Gallery/Exhibit.h"
#include "playtest/Gallery/Pages.h"

using namespace Velmora::UI;
using namespace Widgets;

namespace {

constexpr int c_Moves = 8;
// Has to reach the largest level + 1 in the progress table of Counters, as there is one row of
// pips for each length up to this.
constexpr int c_LongestChapter = 3;

// Calls `show` with 0 now, and with the next number at each call of the result; after `count` comes 0 again.
Callback Cycle(int count, std::function<void(int)> show) {
    show(0);
    // The step lives inside the callback itself, which is why the lambda is mutable. With a count
    // of 3 the calls show 1, 2, 0, 1. A count of 0 would divide by zero.
    return [count, show = std::move(show), step = 0]() mutable { show(step = (step + 1) % count); };
}

// It slides out from the left edge, on a canvas of its own, whose touches it switches off meanwhile.
SceneObject& SlidingBar(SceneObject& overlay) {
    constexpr Vec2 c_Size{860, 330};
    constexpr float c_Hidden = 60;
    SceneObject& layer = Layer("SideBarLayer", Sorting::c_Hud + 1, &overlay);
    // The dock lies half a bar's width left of the screen's edge, so the closed bar, 860 wide,
    // just touches that edge from outside.
    SceneObject& dock = Element(layer, "Dock", {{-c_Size.x / 2, 200}, {}, Anchor::c_Left});
    Image& bar = Picture(dock, "panel", {.size = c_Size});

    auto& side = layer.Add<SideButton>();
    side.m_UIRaycaster = layer.Require<CanvasRaycaster>();
    side.m_MovingBar = bar.Rect();
    // Moves the bar's middle by 800, from -430 to 370 off the screen's edge. The open bar then
    // spans -60 to 800, which leaves 60 of its left end out of sight.
    side.m_OpenTarget = Element(dock, "OpenTarget", {{c_Size.x - c_Hidden, 0}}).Require<UIRect>();
    side.m_PanelOpenCurve = Curve::Smooth({{0, 0}, {1, 1}});

    // Just outside the bar's right end, with a gap of 10, so that a handle stays on the screen
    // while the bar is closed. Both buttons take this same place.
    const Place handle{{Theme::c_SquareButton.x / 2 + 10, 0}, {}, Anchor::c_Right};
    side.m_OpenButton = IconButton(bar.Object(), "OpenSideButton", "icon_next", ButtonColor::Orange, handle);
    side.m_CloseButton = IconButton(bar.Object(), "CloseSideButton", "icon_previous", ButtonColor::Orange, handle);
    return bar.Object();
}

UIIcon& SelectableIcon(SceneObject& bar, const std::string& sprite, float x) {
    SceneObject& object = Element(bar, sprite + "_button", {{x, -14}, Vec2(190)});
    SceneObject& face = WireButton(object.Add<UIButton>());
    auto& icon = object.Add<UIIcon>();
    // Made before the picture, so that it is drawn behind it. The group lets the gold circle fade
    // on its own.
    icon.m_BackgroundSelected = Background(face, "circle", Theme::c_Gold).Object().Add<CanvasGroup>();
    icon.m_Icon = Picture(face, sprite, {.size = Vec2(140)}).Object();
    // In screen pixels.
    icon.m_SelectPositionYDiff = 40 * Canvas::ScaleFactor();
    return icon;
}

MoveCounterPanel& MoveCounter(SceneObject& overlay) {
    SceneObject& plate = Picture(overlay, "panel_dark", {{-220, 140}, {300, 260}}).Object();
    Label(plate, "Moves", Theme::c_BodySize, {{0, 76}});
    auto& counter = plate.Add<MoveCounterPanel>();
    counter.m_Text = Label(plate, "", 130, {{0, -30}});
    counter.m_TextParent = counter.m_Text->Rect();
    counter.m_UIPulseAnimation = plate.Add<UIPulseAnimation>();
    counter.m_UIPulseAnimation->m_PulseTime = 0.5f;
    counter.m_PulseColor = Palette::c_RedSquad;
    // Begins and ends at 1, so that a pop leaves the text at its usual size.
    counter.m_PopCurve = Curve::Smooth({{0, 1}, {0.3f, 1.5f}, {1, 1}});
    return counter;
}

HardCurrencyPanel& SodaCounter(SceneObject& overlay) {
    const Counter pill = CounterPill(overlay, "SodaCounter", "icon_soda", {{230, 140}});
    pill.object.SetLocalScale(1.4f);
    auto& panel = pill.object.Add<HardCurrencyPanel>();
    panel.m_HardCurrencyText = pill.text.Object().Add<NumberCounter>();
    return panel;
}

// One row of pips for a chapter of `count` parts. A faint socket marks each place, and only the
// filled circle on top of it goes into the list, so an unlit pip can still be seen.
SubLevelObject PipRow(SceneObject& plate, int count) {
    constexpr float c_Pitch = 76;
    SubLevelObject row{Element(plate, "Pips", {{0, -44}})};
    for (int i = 0; i < count; ++i) {
        // Spreads the pips evenly about the middle: two stand at -38 and 38, three at -76, 0 and
        // 76.
        const Place place{{c_Pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0}, Vec2(52)};
        SceneObject& socket = Picture(*row.progressionIcon, "circle", place, c_White.WithAlpha(0.3f)).Object();
        row.subLevelIcons.emplace_back(Background(socket, "circle", Palette::c_MultiplyGate).Object());
    }
    return row;
}

LevelPanel& LevelLabelWithPips(SceneObject& overlay) {
    SceneObject& plate = Picture(overlay, "panel_dark", {{0, 470}, {440, 210}}).Object();
    auto& panel = plate.Add<LevelPanel>();
    panel.m_LevelText = Label(plate, "", 70, {{0, 40}});
    // The rows lie on the same spot, and the one at index i has i + 1 pips.
    for (int count = 1; count <= c_LongestChapter; ++count) panel.m_SubLevelObjects.push_back(PipRow(plate, count));
    return panel;
}

Text& FittedText(SceneObject& overlay) {
    // The width is left at 0, since the fitter is there to set it from the text.
    SceneObject& box = Picture(overlay, "panel_dark", {{0, 130}, {0, 130}}).Object();
    auto& fitter = box.Add<TextRectFitter>();
    fitter.m_Text = Label(box, "", 80);
    fitter.m_Padding = 80;
    fitter.m_MinSize = 160;
    return *fitter.m_Text;
}

// The top of the arc stays where it is, whatever the radius.
void Bend(CircularText& text, float radius) {
    constexpr float c_Top = 440;
    // The rectangle's middle is the circle's centre, so it drops as the radius grows: 300 puts it
    // at 140, 600 at -160 and 2000 at -1560, and the top is at 440 each time.
    text.Object().Require<UIRect>().SetAnchoredPosition({0, c_Top - radius});
    text.SetRadius(radius);
}

// The recipe of a template, run for each new strip. The object comes without a rectangle, so that
// is added before any child is placed in it.
void LoadingStrip(SceneObject& object) {
    object.Add<UIRect>();
    SceneObject& frame = Picture(object, "bar_frame", {.size = {640, 64}}).Object();
    auto& bar = object.Add<LoadingBar>();
    bar.m_FillImage = Background(Cover(frame, "Fill", Vec2(10)), "bar_fill", Palette::c_MainButton);
    bar.m_FillImage->m_FillAmount = 0;
    bar.m_LoadingText = Label(frame, "", Theme::c_SmallSize);
}

// Its layer is not a child of the page's overlay and so is not hidden with the page. Hints has to
// stop it when the page is left.
TutorialPanel& StandAloneHint() {
    auto& hint = Layer("StandAloneHint", Sorting::c_Tutorial).Add<TutorialPanel>();
    hint.m_Hand = PointingHand(hint.Object());
    hint.m_MoveCurve = Curve::Smooth({{0, 0}, {1, 1}});
    return hint;
}

// There is no health bar here, and the page's panel covers its place.
void MoveHealthMarks(TutorialManager& hints) {
    for (const auto& mark : {hints.m_AnimFocus1, hints.m_ArrowAnimation}) {
        mark->Require<UIRect>().SetAnchor({0.5f, 0.52f});
    }
}

// Walks to and fro between x -1.5 and 1.5 without end, which gives the tap hint on an object a
// moving target.
SceneObject& PacingSentry(SceneObject& world) {
    SceneObject& sentry = Exhibit(world, "enemy_soldier", {-1.5f, 0, 2.8f}, 1.4f);
    Tweens::Move(&sentry, sentry, Axis::X, 1.5f, 2.5f).SetEase(Ease::InOutSine).SetLoops(c_Endless, LoopType::Yoyo);
    return sentry;
}

}  // namespace

void Pages::SideBar(Page page) {
    SceneObject& bar = SlidingBar(page->Overlay());
    const std::vector<Ref<UIIcon>> icons = {SelectableIcon(bar, "icon_map", -200),
                                            SelectableIcon(bar, "icon_swords", 25),
                                            SelectableIcon(bar, "icon_trophy", 250)};
    for (const auto& chosen : icons) {
        // Each listener keeps its own copy of the list, as the local one is gone by the time of a
        // tap. A tap on the second icon passes false, true, false, so a single icon stays
        // selected.
        chosen->Object().Require<UIButton>().AddListener(page.Get(), [icons, chosen] {
            for (const auto& icon : icons) icon->SetSelected(icon == chosen, false);
        });
    }
    page->Describe("The orange button slides the bar in and out.\nAn icon rises and lights up when it is tapped.");
    page->Offer({"OnSliceSelected", "Close all bars"}, [] { SideButton::OnSliceSelected.Raise(); });
}

void Pages::Counters(Page page) {
    const Ref<MoveCounterPanel> moves = MoveCounter(page->Overlay());
    const Ref<HardCurrencyPanel> soda = SodaCounter(page->Overlay());
    const Ref<LevelPanel> label = LevelLabelWithPips(page->Overlay());
    moves->Initialize(c_Moves);
    // The event is static and not tied to this counter: any counter that runs out is reported
    // here.
    MoveCounterPanel::OnOutOfMoves.Subscribe(page.Get(), [page] { page->Report("Out of moves"); });

    struct Progress {
        int level;
        int subLevel;
    };
    // Each level is a chapter one longer than the last.
    static constexpr Progress c_Progress[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}};

    page->Describe(
        "The level label with its pips, the move counter,\nwhich warns from five down, and the second currency.");
    // Cycle shows step 0 at once, so the label is already filled when the page first opens. The
    // entry {2, 1} asks for pip 1 in the row of 3, and after the sixth entry it starts over.
    page->Offer({"SetSubLevel", "Next pip"}, Cycle(std::size(c_Progress), [label](int step) {
                    const auto [level, subLevel] = c_Progress[step];
                    label->SetLevelText(level);
                    label->SetSubLevel(subLevel, level + 1);
                }));
    page->Offer({"ReduceMoveCount", "Make a move"}, [moves] { moves->ReduceMoveCount(); });
    // Also clears the news, or "Out of moves" would stay over a full counter.
    page->Offer({"InitializeMoves", "Reset moves"}, [moves, page] {
        moves->Initialize(c_Moves);
        page->Report("");
    });
    // The panel takes a new total and not a difference, so the present value is read first.
    page->Offer({"EarnSoda", "+450 soda"},
                [soda] { soda->SetLevelHardCurrency(soda->m_HardCurrencyText->Value() + 450); });
    page->Offer({"SpendSoda", "Drink it all"}, [soda] { soda->SetLevelHardCurrency(0); });
}

void Pages::Texts(Page page) {
    static constexpr float c_Radii[] = {600, 300, 2000};
    static constexpr const char* c_Numbers[] = {"250", "48000", "1234567890", "7"};
    const Ref<CircularText> bent = Label(page->Overlay(), "Storm the castle!", 100).Object().Add<CircularText>();
    const Ref<Text> fitted = FittedText(page->Overlay());

    // A loading bar fills only once, so each run takes a new one.
    const Ref<SceneObject> barPlace = Element(page->Overlay(), "LoadingBarPlace", {{0, -120}});
    // Shared by the first run below and by the button. Old strips are destroyed first, so that
    // they do not pile up on the same spot. The template is made once and captured along with the
    // place.
    const auto load = [barPlace, strip = Template("LoadingBar", LoadingStrip)] {
        for (SceneObject* old : barPlace->Children()) old->Destroy();
        strip.Instantiate(barPlace.Get());
    };
    load();

    page->Describe("Text bent along a circle, a box that fits its number,\nand the plain loading bar.");
    page->Offer({"SetRadius", "Bend"}, Cycle(std::size(c_Radii), [bent](int i) { Bend(*bent, c_Radii[i]); }));
    page->Offer({"SetText", "Next number"},
                Cycle(std::size(c_Numbers), [fitted](int i) { fitted->SetText(c_Numbers[i]); }));
    page->Offer({"LoadScene", "Load again"}, load);
}

void Pages::Hints(Page page) {
    // The hints' end points hover at 0.8 over the two models, which stand on the grass at the same
    // x.
    static constexpr Vec3 c_From{-2, 0.8f, 0};
    static constexpr Vec3 c_To{2, 0.8f, 0};
    Exhibit(page->World(), "commander", {c_From.x, 0, 0}, 1.6f);
    Exhibit(page->World(), "squad_red", {c_To.x, 0, 0}, 1.6f);
    Exhibit(page->World(), "castle", {0, 0, 6.5f}, 1);
    const Ref<SceneObject> sentry = PacingSentry(page->World());
    const Ref<TutorialManager> hints = Scene::Find<TutorialManager>();
    MoveHealthMarks(*hints);
    const Ref<TutorialPanel> standAlone = StandAloneHint();

    // Silences both sources of hints, the overlay's manager and the stand-alone panel, as neither
    // knows of the other here. It runs before every hint, on leaving the page and from the Stop
    // button.
    const auto stop = [hints, standAlone] {
        hints->StopAll();
        standAlone->StopTutorial();
    };
    // Wraps an action so that the hint before it is gone when it starts. The outer lambda may
    // capture by reference because it is used only within this function; the inner one outlives it
    // and holds copies.
    const auto offerAlone = [&](const GalleryPage::Action& action, Callback show) {
        page->Offer(action, [stop, show = std::move(show)] {
            stop();
            show();
        });
    };
    // The hints are not part of the page's own objects, so hiding the page would leave them on the
    // screen.
    page->OnLeft.Subscribe(standAlone.Get(), stop);

    page->Describe(
        "The hints of the tutorial overlay. The stand-alone\nhint steps aside while the screen is touched.");
    offerAlone({"StartTutorial", "Stand-alone"}, [standAlone] { standAlone->StartTutorial(c_From, c_To); });
    offerAlone({"HandDrag", "Drag"}, [hints] { hints->HandDrag(c_From, c_To); });
    offerAlone({"HandTap", "Tap"}, [hints] { hints->HandTap(c_To); });
    offerAlone({"HandTapObject", "Tap the sentry"}, [hints, sentry] { hints->HandTap(*sentry); });
    offerAlone(GalleryPage::Action("Circle"), [hints] { hints->Circle(c_From); });
    offerAlone({"ShowText", "Caption"}, [hints] { hints->ShowText("Link squads of one colour!"); });
    offerAlone({"StartAnimFocus2", "Castle marks"}, [hints] {
        hints->StartAnimFocus2();
        hints->ShowCustomObject(0);
    });
    offerAlone({"StartAnimFocus1", "Frame, arrow"}, [hints] {
        hints->StartAnimFocus1();
        hints->StartArrowAnimation();
    });
    // Offered directly, since wrapping it would stop everything twice.
    page->Offer({"StopAll", "Stop"}, stop);
}
