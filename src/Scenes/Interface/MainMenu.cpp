/*
 * Builds the main menu on one layer, as bands that lie over one another in the order they are
 * made, from the footer and the home page up to the header and the tab bar. Band anchors them to
 * shares of the menu, so that the pages stretch with the screen while the bars keep their height.
 * The panels go into the manager, and the home page is returned for the level map to fill. The
 * whole menu, the play panel, the leaderboard and both tabs start hidden.
 */
#include "Scenes/Interface/MainMenu.h"

#include "Engine/Scene/Random.h"
#include "Game/UI/MainMenuPanels/BottomButton.h"
#include "Game/UI/MainMenuPanels/StartFromMetaPanel.h"
#include "Game/UI/UIPulseAnimation.h"
#include "Scenes/Interface/Widgets.h"
#include "Scenes/ScreenReach.h"

using namespace Theme;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

constexpr float c_HeaderHeight = 296;
constexpr float c_TabBarHeight = 160;
constexpr float c_TabWidth = 440;

// A band across its parent, between two heights that are measured from two shares of the parent's height.
SceneObject& Band(SceneObject& parent, std::string name, Vec2 shares, float bottom, float top) {
    // Half the height goes in as a negative inset, and the middle of the two heights as the
    // position. The header runs from -296 to 0: inset -148, position -148. A page has different
    // shares for its ends and runs from 156 above the lower to 292 below the upper: inset 224,
    // position -68.
    SceneObject& band = Cover(parent, std::move(name), {0, (bottom - top) / 2});
    auto& rect = band.Require<UIRect>();
    rect.SetAnchors({0, shares[0]}, {1, shares[1]});
    rect.SetAnchoredPosition({0, (bottom + top) / 2});
    return band;
}

SceneObject& Page(SceneObject& menu, std::string name, Color color) {
    // It reaches under the edges of the header and the tab bar.
    constexpr float c_Overlap = 4;
    SceneObject& page = Band(menu, std::move(name), {Anchor::c_BannerShare, 1}, c_TabBarHeight - c_Overlap,
                             c_Overlap - c_HeaderHeight);
    Background(page, "white", color).m_BlocksTouches = true;
    return page;
}

void Header(SceneObject& menu) {
    SceneObject& header = Band(menu, "Header", {1, 1}, -c_HeaderHeight, 0);
    // The tab bar's picture, upside down.
    Image& band = Background(header, "tab_bar");
    band.m_BlocksTouches = true;
    // The picture alone is turned; the logo hangs from the header and stays upright.
    band.Object().Rotate({0, 0, 180});
    Picture(header, "logo", {{0, -98}, Sprite::Load("logo")->size * 0.56f, Anchor::c_Top});
}

BottomButton& Tab(SceneObject& bar, const std::string& caption, const std::string& icon, float x) {
    SceneObject& object = Element(bar, caption + "Tab", {{x, 0}, {c_TabWidth, c_TabBarHeight}});
    auto& tab = object.Add<BottomButton>();
    tab.m_Canvas = object.Add<Canvas>();
    tab.m_Canvas->m_SortingOrder = Sorting::c_MainMenuTabs;
    tab.m_DefaultBackgroundHeight = c_TabBarHeight;
    tab.m_SelectPositionYDiff = 44;

    // The icon hangs from the highlight's top, and so rises with it.
    SceneObject& body = Element(WireButton(tab), "Body", {{0, 0}, {c_TabWidth, c_TabBarHeight}, Anchor::c_Bottom});
    tab.m_SelectedRect = body.Require<UIRect>();
    // Standing on its bottom edge, the highlight grows upwards: the icon follows its top, while
    // the caption is anchored to the bottom and stays.
    tab.m_SelectedRect->SetPivot(Anchor::c_Bottom);
    tab.m_SelectedCanvas = Background(body, "tab_selected").Object().Add<CanvasGroup>();
    Picture(body, icon, {{0, -82}, Vec2(112), Anchor::c_Top});
    tab.m_NameText = Label(body, caption, 46, {.position = {0, 38}, .anchor = Anchor::c_Bottom});
    object.SetActive(false);
    return tab;
}

// Beds of flowers, bushes, rocks and small trees on the lawn, beside the design's screen.
void Garden(SceneObject& lawn, ShownWithinReach& wide, float height) {
    constexpr float c_NearEdge = 720;
    constexpr float c_FarEdge = 2400;
    constexpr Vec2 c_Cell{190, 120};
    constexpr std::array c_Plants{"deco_flowers", "deco_flowers", "deco_bush", "deco_rock", "deco_tree"};
    // The fixed seed gives the same garden each time the menu is built. Adding or removing a draw
    // changes the plants that come after it.
    RandomStream dice(7);
    for (float x = c_NearEdge; x < c_FarEdge; x += c_Cell.x) {
        // Gives rows at -120 and -240. The bound of 60 - 336 = -276 keeps out a third at -360,
        // which would fall behind the tab bar.
        for (float y = -c_Cell.y; y > c_Cell.y / 2 - height; y -= c_Cell.y) {
            for (const float side : {-1.0f, 1.0f}) {
                if (dice.Value() > 0.7f) continue;
                // Moves a plant by up to 57 sideways and 30 up or down, which hides the grid yet
                // keeps neighbouring columns at least 76 apart.
                const Vec2 position =
                    Vec2(side * x, y) + Vec2(dice.Range(-0.3f, 0.3f), dice.Range(-0.25f, 0.25f)) * c_Cell;
                const char* sprite =
                    c_Plants[static_cast<size_t>(dice.Range(0, static_cast<int>(c_Plants.size())))];
                Image& plant = Picture(lawn, sprite, {.position = position, .anchor = Anchor::c_Top});
                plant.Rect().SetSize(plant.m_Sprite->size * dice.Range(0.8f, 1.05f));
                wide.Add(plant.Object(), BeyondTheDesign(position.x));
            }
        }
    }
}

// The map ends behind a hedge, so that the play button has a lawn to itself. Beside the design's screen, the hedge
// goes on and the lawn has a garden, for a wider screen.
void Lawn(SceneObject& menu) {
    constexpr float c_Height = 336;
    constexpr Color c_ShadedGrass = Color::Hex(0x5DB04E);
    constexpr int c_BushesPerSide = 8;
    constexpr int c_BushesPerSideOfAWideScreen = 24;
    constexpr float c_BushSpacing = 104;
    // The lawn runs on behind the tab bar, down to the banner's share. The part above the bar is
    // 336 high, and that is the height Garden gets.
    SceneObject& lawn = Band(menu, "Lawn", Vec2(Anchor::c_BannerShare), 0, c_TabBarHeight + c_Height);
    Background(lawn, "white", c_ShadedGrass).m_BlocksTouches = true;
    auto& wide = lawn.Add<ShownWithinReach>();
    // Every other bush stands in front of its neighbours.
    for (const int row : {0, 1}) {
        // Row 0 places the even bushes from -24 to 24, row 1 the odd ones from -23 to 23. Row 1 is
        // added later and hangs 14 lower, hence in front.
        for (int i = row - c_BushesPerSideOfAWideScreen; i <= c_BushesPerSideOfAWideScreen; i += 2) {
            const Vec2 position{static_cast<float>(i) * c_BushSpacing, row == 0 ? 22 : 8};
            SceneObject& bush =
                Picture(lawn, "deco_bush", {.position = position, .anchor = Anchor::c_Top}).Object();
            // The middle 17 bushes, out to 832, do not depend on the screen's width; the rest are
            // registered with their distance beyond the design.
            if (std::abs(i) > c_BushesPerSide) wide.Add(bush, BeyondTheDesign(position.x));
        }
    }
    Garden(lawn, wide, c_Height);
}

StartFromMetaPanel& PlayPanel(SceneObject& menu) {
    constexpr Vec2 c_Size{600, 190};
    SceneObject& object = Element(menu, "PlayPanel", {{0, c_TabBarHeight + 176}, c_Size, Anchor::c_AboveBanner});
    auto& panel = object.Add<StartFromMetaPanel>();
    // A cream rim sets the green button off from the grass.
    Picture(object, "caption", {{0, -2}, c_Size + Vec2(44, 46)});
    panel.m_Button = TextButton(object, "PlayButton", "", ButtonColor::Green, {.size = c_Size});
    Picture(*panel.m_Button->m_Button->m_Face, "icon_swords", {{104, 9}, Vec2(124), Anchor::c_Left});
    // TextButton makes the text itself, so it is looked up here. It is then set from -130 to 250
    // about the centre, clear of the swords.
    panel.m_StartLevelText = panel.m_Button->Object().GetInChildren<Text>();
    panel.m_StartLevelText->Rect().SetWidth(380);
    panel.m_StartLevelText->Rect().SetAnchoredPosition({60, 9});

    auto& pulse = panel.m_Button->Object().Add<UIPulseAnimation>();
    pulse.m_AutoStart = true;
    pulse.m_OverrideTargetScale = true;
    // At 1.03 the button swells from 600 to 618 wide, still inside the rim of 644, which belongs
    // to the panel and does not pulse.
    pulse.m_TargetScale = 1.03f;

    SceneObject& hint = Picture(object, "pill", {{0, 60}, {640, c_Pill.y}, Anchor::c_Top}).Object();
    panel.m_BuildLevelTransform = hint.Require<UIRect>();
    panel.m_BuildLevelText = Label(hint, "", c_SmallSize, {.size = {580, c_Pill.y}});
    object.SetActive(false);
    return panel;
}

UIPanel& Leaderboard(SceneObject& menu) {
    SceneObject& page = Page(menu, "Leaderboard", c_Sky);
    for (const Place& cloud :
         {Place{{110, -90}, {330, 168}, Anchor::c_TopLeft}, Place{{-90, -210}, {}, Anchor::c_TopRight},
          Place{{-340, 130}, {264, 134}, Anchor::c_Bottom}, Place{{380, 210}, {352, 180}, Anchor::c_Bottom}}) {
        Picture(page, "deco_cloud", cloud);
    }
    SceneObject& window =
        Window(page, "LeaderboardWindow", "Leaderboard", {.size = {c_WindowWidth, 0}}, "ribbon_gold");
    Stack(window);
    Showcase(window, "icon_trophy", 280, Palette::c_AdButton);
    Paragraph(window, "There is no online board.", {.size = {700, 70}}, 58);
    Paragraph(window, "Pelloran is played offline, so\nthe only one to beat is you.", {.size = {700, 130}}, 46)
        .m_Color = c_FadedInk;
    page.SetActive(false);
    return page.Add<UIPanel>();
}

}  // namespace

SceneObject& BuildMainMenu(Velmora::Core::UIManager& manager) {
    SceneObject& menu = Layer("MainMenu", Sorting::c_MainMenu);
    // The extra 2 units reach up behind the lawn and the tab bar, so that no seam shows at the
    // banner's edge.
    Background(Band(menu, "Footer", {0, Anchor::c_BannerShare}, 0, 2), "white", Palette::c_Ink).m_BlocksTouches =
        true;
    SceneObject& homePage = Page(menu, "HomePage", Palette::c_Grass);
    // The level map is added to the home page later, yet the lawn still lies over it, because the
    // page as a whole comes before the lawn.
    Lawn(menu);
    manager.m_StartLevelFromMetaButton = PlayPanel(menu);
    manager.m_Leaderboard = Leaderboard(menu);
    Header(menu);

    SceneObject& bar = Band(menu, "TabBar", Vec2(Anchor::c_BannerShare), 0, c_TabBarHeight);
    Background(bar, "tab_bar").m_BlocksTouches = true;
    manager.m_MainMenu_HomeButton = Tab(bar, "Home", "icon_map", -c_TabWidth / 2);
    manager.m_MainMenu_LeaderboardButton = Tab(bar, "Leaderboard", "icon_trophy", c_TabWidth / 2);

    menu.SetActive(false);
    manager.m_MainMenuCanvas = menu;
    return homePage;
}
