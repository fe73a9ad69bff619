#include "Scenes/Interface/MapTrail.h"

#include "Engine/Scene/Random.h"
#include "Scenes/Interface/Widgets.h"
#include "Scenes/ScreenReach.h"

using namespace Widgets;
using Velmora::PuzzleProgressionMenu::LevelIcon;

namespace {

constexpr float c_Sway = 215;
constexpr double c_TurnPerLevel = 0.9;
constexpr float c_LineWidth = 42;
constexpr float c_CurrentNodeScale = 1.3f;

struct RoadLayer {
    float width;
    Color color;
};
constexpr std::array c_RoadLayers{RoadLayer{158, Color::Hex(0xDCC388)}, RoadLayer{138, Palette::c_Tile}};
// The road's sprite has clear margins, which keep its edges smooth when it is turned.
constexpr float c_RoadMargin = 1.05f;

constexpr float c_PlantSpacing = 215;
// How far plants keep from the middle of the road, and from a node that has something beside it.
constexpr float c_RoadClearance = 200;
constexpr float c_BadgeClearance = 350;
constexpr float c_PlantDensity = 0.9f;

// Level 1 lies in the middle.
float RoadX(int64_t level) {
    return c_Sway * static_cast<float>(std::sin(static_cast<double>(level - 1) * c_TurnPerLevel));
}

// From a level's node to that of a neighbour.
Vec2 Step(int64_t from, int64_t to) {
    return {RoadX(to) - RoadX(from), static_cast<float>(to - from) * MapTrail::c_RowHeight};
}

// Lays an upright picture along a step.
void LayAlong(const Image& image, Vec2 start, Vec2 step, float width) {
    image.Rect().SetSize({width, glm::length(step)});
    image.Rect().SetAnchoredPosition(start + step / 2.0f);
    image.Object().SetLocalRotation(Euler(0, 0, glm::degrees(Atan(-step.x / step.y))));
}

bool IsCurrent(const LevelIcon& node) {
    const Sprite* sprite = node.m_LevelIcon->m_Sprite;
    return sprite == node.m_CurrentLevelSprite || sprite == node.m_CurrentLevelSprite_Hard;
}

}  // namespace

void MapTrail::LayScenery(SceneObject& scenery) {
    for (Row& row : m_Rows) {
        row.stripe = Picture(scenery, "white", {.size = {c_MeadowWidth, c_RowHeight / 2}},
                             Palette::c_DarkGrass.WithAlpha(0.5f));
    }
    for (size_t layer = 0; layer < c_RoadLayers.size(); ++layer) {
        const auto& [width, color] = c_RoadLayers[layer];
        for (Row& row : m_Rows) {
            row.roads[layer] = Picture(scenery, "road", {}, color);
            row.bends[layer] = Picture(scenery, "circle", {.size = Vec2(width)}, color);
        }
    }
    for (const char* name : {"deco_tree", "deco_tree", "deco_pine", "deco_bush", "deco_bush", "deco_flowers",
                             "deco_flowers", "deco_rock"}) {
        m_PlantSprites.push_back(Sprite::Load(name));
    }
    for (Row& row : m_Rows) {
        for (auto& plant : row.plants) plant = Picture(scenery, "deco_tree");
        for (auto& plant : row.outerPlants) plant = Picture(scenery, "deco_tree");
    }
}

void MapTrail::OnFrame() {
    // The nodes of an earlier opening come first, switched off, until the end of the frame.
    const auto& children = m_Nodes->Object().Children();
    const std::span nodes(std::ranges::find_if(children, &SceneObject::IsActiveSelf), children.end());
    if (nodes.empty()) return;

    const int firstRow = FirstRowNearView(nodes.size());
    const Ref<LevelIcon> topNode = nodes.front()->Require<LevelIcon>();
    const float reach = ScreenReach();
    if (firstRow == m_FirstRow && topNode == m_TopNode && reach == m_Reach) return;
    m_FirstRow = firstRow;
    m_TopNode = topNode;
    m_Reach = reach;
    DressRows(nodes);
}

// Worked out from the count, since nodes that are new have not been laid out yet.
int MapTrail::FirstRowNearView(size_t nodeCount) const {
    const float viewHeight = m_View->Object().Require<UIRect>().Size().y;
    const float height =
        m_Nodes->m_PaddingTop + static_cast<float>(nodeCount) * c_RowHeight + m_Nodes->m_PaddingBottom;
    const float middle = (1 - m_View->NormalizedPosition()) * (height - viewHeight) + viewHeight / 2;
    return static_cast<int>((middle - m_Nodes->m_PaddingTop) / c_RowHeight) - c_Rows / 2;
}

void MapTrail::DressRows(std::span<SceneObject* const> nodes) {
    for (Row& row : m_Rows) {
        if (const auto look = std::exchange(row.shownLook, nullptr)) look->SetActive(false);
    }
    m_CurrentLevelMarker->SetActive(false);

    for (int index = m_FirstRow; Row & row : m_Rows) {
        const int64_t level = int64_t{m_TopNode->Level()} - index;
        const Vec2 place{RoadX(level), -m_Nodes->m_PaddingTop - (static_cast<float>(index) + 0.5f) * c_RowHeight};
        LevelIcon* node = index >= 0 && index < std::ssize(nodes) ? &nodes[index]->Require<LevelIcon>() : nullptr;
        if (node) DressNode(row, *node, place);
        LayRoad(row, level, place);
        Plant(row, level, place, node);
        ++index;
    }
}

void MapTrail::DressNode(Row& row, LevelIcon& node, Vec2 place) {
    row.shownLook = node.m_LevelIcon->Object().Parent();
    row.shownLook->SetActive(true);
    row.shownLook->Require<UIRect>().SetAnchoredPosition({place.x, 0});

    // A little over half the way, so that no seam shows where two lines meet.
    constexpr float c_LineShare = 0.51f;
    const int64_t level = node.Level();
    LayAlong(*node.m_UpperLine, Vec2(0), Step(level, level + 1) * c_LineShare, c_LineWidth);
    LayAlong(*node.m_LowerLine, Vec2(0), Step(level, level - 1) * c_LineShare, c_LineWidth);

    if (!IsCurrent(node)) return;
    node.m_LevelIcon->Object().SetLocalScale(c_CurrentNodeScale);
    m_CurrentLevelMarker->SetActive(true);
    m_CurrentLevelMarker->Require<UIRect>().SetAnchoredPosition(place);
}

void MapTrail::LayRoad(const Row& row, int64_t level, Vec2 place) {
    row.stripe->Rect().SetAnchoredPosition({0, place.y});
    for (size_t layer = 0; layer < c_RoadLayers.size(); ++layer) {
        LayAlong(*row.roads[layer], place, Step(level, level + 1), c_RoadLayers[layer].width * c_RoadMargin);
        row.bends[layer]->Rect().SetAnchoredPosition(place);
    }
}

void MapTrail::Plant(const Row& row, int64_t level, Vec2 place, const LevelIcon* node) const {
    const float clearFrom = place.x - (node && IsCurrent(*node) ? c_BadgeClearance : c_RoadClearance);
    const float clearTo =
        place.x + (node && node->m_FeatureGroup->IsActiveSelf() ? c_BadgeClearance : c_RoadClearance);
    const bool isBelowTop = level <= m_TopNode->Level();
    // Seeded by the level, so that each stretch looks the same whenever it is seen.
    RandomStream dice(static_cast<uint64_t>(level));
    const auto scatter = [&](Image& plant, int column) {
        const float x = (static_cast<float>(column) + dice.Range(-0.22f, 0.22f)) * c_PlantSpacing;
        plant.m_Sprite = m_PlantSprites[dice.Range(0, static_cast<int>(m_PlantSprites.size()))];
        plant.Rect().SetSize(plant.m_Sprite->size * dice.Range(0.9f, 1.2f));
        plant.Rect().SetAnchoredPosition({x, place.y + dice.Range(-40.0f, 40.0f)});
        return x;
    };
    for (int column = -c_PlantsPerRow / 2; const auto& plant : row.plants) {
        const float x = scatter(*plant, column++);
        plant->Object().SetActive(dice.Value() < c_PlantDensity && (x < clearFrom || x > clearTo) && isBelowTop);
    }

    // A stream of their own, so that the plants above stand where they did before there were any beside them.
    dice = RandomStream(~static_cast<uint64_t>(level));
    for (int i = 0; const auto& plant : row.outerPlants) {
        const int side = i % 2 == 0 ? -1 : 1;
        const float x = scatter(*plant, side * (c_PlantsPerRow / 2 + 1 + i++ / 2));
        plant->Object().SetActive(dice.Value() < c_PlantDensity && IsWithinReach(BeyondTheDesign(x), m_Reach) &&
                                  isBelowTop);
    }
}
