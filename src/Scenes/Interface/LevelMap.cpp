#include "Scenes/Interface/LevelMap.h"

#include "Engine/Motion/Tweens.h"
#include "Scenes/Interface/MapTrail.h"
#include "Scenes/Interface/Widgets.h"
#include "Scenes/ScreenReach.h"

using namespace Velmora::PuzzleProgressionMenu;
using namespace Widgets;

namespace {

// The map scrolls to the current level's share of the way. With this much room at the ends, that leaves the level
// near the middle of the page, clear of the hedge, whether it is the first or the two thousandth.
constexpr float c_RoomAbove = 430;
constexpr float c_RoomBelow = 830;

void FeatureBadge(LevelIcon& icon, SceneObject& look) {
    SceneObject& bubble = Picture(look, "feature_bubble", {{176, 8}}).Object();
    bubble.SetActive(false);
    icon.m_FeatureGroup = bubble;
    icon.m_FeatureImage = Picture(bubble, "element_link", {{11, 3}, Vec2(92)});
}

void LevelNode(SceneObject& root) {
    root.Add<UIRect>().SetSize({0, MapTrail::c_RowHeight});
    auto& icon = root.Add<LevelIcon>();
    // The trail shows it when it comes near the view.
    SceneObject& look = Element(root, "Look");
    look.SetActive(false);

    icon.m_UpperLine = Picture(look, "line_next");
    icon.m_LowerLine = Picture(look, "line_next");
    icon.m_LevelIcon = Picture(look, "node_next");
    icon.m_LevelText = Label(icon.m_LevelIcon->Object(), "", 66, {{0, 9}, {100, 80}});
    FeatureBadge(icon, look);

    icon.m_LockedColor = Color::Hex(0xE6E9F7);
    icon.m_CompletedLevelSprite = Sprite::Load("node_completed");
    icon.m_CurrentLevelSprite = Sprite::Load("node_current");
    icon.m_NextLevelSprite = Sprite::Load("node_next");
    icon.m_CompletedLevelSprite_Hard = Sprite::Load("node_completed_hard");
    icon.m_CurrentLevelSprite_Hard = Sprite::Load("node_current_hard");
    icon.m_NextLevelSprite_Hard = Sprite::Load("node_next_hard");
    icon.m_CompletedLine = Sprite::Load("line_completed");
    icon.m_NextLine = Sprite::Load("line_next");
}

// A halo for the current level, and an arrow that nudges towards it.
SceneObject& CurrentLevelMarker(SceneObject& scenery) {
    SceneObject& marker = Element(scenery, "CurrentLevelMarker");
    Picture(marker, "glow", {.size = Vec2(560)}, Theme::c_Gold);
    Rays(marker, {.size = Vec2(480)}, c_White);
    Image& arrow = Picture(marker, "arrow", {{-215, 6}, {102, 122}});
    arrow.Object().Rotate({0, 0, 90});
    Tweens::LocalMove(&arrow, arrow.Object(), Axis::X, -185, 0.55f)
        .SetEase(Ease::InOutSine)
        .SetLoops(c_Endless, LoopType::Yoyo);
    return marker;
}

// Past the last level shown, the road runs into a wood on the horizon. The trees beside the design's screen are for
// wider ones.
void Horizon(SceneObject& scenery) {
    constexpr float c_Depth = 290;
    constexpr int c_TreesPerSide = 8;
    constexpr int c_TreesPerSideOfAWideScreen = 21;
    constexpr float c_TreeSpacing = 112;
    Picture(scenery, "white", {{0, -c_Depth / 2}, {MapTrail::c_MeadowWidth, c_Depth}}, Theme::c_Sky);
    for (const Vec2 position : {Vec2(-620, -70), Vec2(-290, -105), Vec2(110, -75), Vec2(450, -120)}) {
        Picture(scenery, "deco_cloud", {position});
    }
    auto& wide = scenery.GetOrAdd<ShownWithinReach>();
    const auto tree = [&](int i, const std::string& sprite, Vec2 position) {
        SceneObject& object = Picture(scenery, sprite, {position}).Object();
        if (std::abs(i) > c_TreesPerSide) wide.Add(object, BeyondTheDesign(position.x));
    };
    for (int i = -c_TreesPerSideOfAWideScreen; i <= c_TreesPerSideOfAWideScreen; ++i) {
        const float x = static_cast<float>(i) * c_TreeSpacing;
        tree(i, "deco_pine", {x + c_TreeSpacing / 2, 34 - c_Depth});
    }
    for (int i = -c_TreesPerSideOfAWideScreen; i <= c_TreesPerSideOfAWideScreen; ++i) {
        const float x = static_cast<float>(i) * c_TreeSpacing;
        tree(i, i % 3 == 0 ? "deco_tree" : "deco_bush", {x, (i % 3 == 0 ? 0 : -26) - c_Depth});
    }
}

}  // namespace

ProgressionMenuController& BuildLevelMap(SceneObject& page) {
    auto& map = page.Add<ProgressionMenuController>();
    map.m_LevelIconTemplate = Template("LevelNode", LevelNode);
    map.m_Background = Background(page, "white", Palette::c_Grass).Object();

    SceneObject& view = Cover(page, "LevelMap");
    SceneObject& content = Element(view, "MapContent");
    content.Add<VerticalLayout>();
    map.m_ScrollPanel = view.Add<ScrollView>();
    map.m_ScrollPanel->m_Content = content.Require<UIRect>();

    // Having no rectangle, the scenery stays at the content's pivot, takes no room and never counts as out of view.
    map.m_ScrollPanel->m_Content->SetPivot(Anchor::c_Top);
    SceneObject& scenery = content.AddChild("Scenery");
    map.m_LayoutGroup = Element(content, "LevelNodes");
    map.m_VerticalLayout = map.m_LayoutGroup->Add<VerticalLayout>();
    map.m_VerticalLayout->m_PaddingTop = c_RoomAbove;
    map.m_VerticalLayout->m_PaddingBottom = c_RoomBelow;

    auto& trail = view.Add<MapTrail>();
    trail.m_View = map.m_ScrollPanel;
    trail.m_Nodes = map.m_VerticalLayout;
    trail.LayScenery(scenery);
    trail.m_CurrentLevelMarker = CurrentLevelMarker(scenery);
    Horizon(scenery);

    // The header's shade falls over the map.
    Image& shade = Picture(page, "fade", {}, Palette::c_Ink.WithAlpha(0.3f));
    shade.Rect().SetAnchors(Anchor::c_TopLeft, Anchor::c_TopRight);
    shade.Rect().SetAnchoredPosition({0, -shade.Rect().Size().y / 2});
    map.m_Background2 = shade.Object();
    map.DisableProgressionMenu();
    return map;
}
