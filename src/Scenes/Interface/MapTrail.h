// Makes the level map's column of nodes into a road that winds through a meadow. Only the stretch around the view
// is dressed and shown, with one set of scenery that moves along, so scrolling costs the same at any level.
#pragma once

#include <array>
#include <span>

#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/VerticalLayout.h"
#include "Game/Progression/PuzzleProgressionMenu/LevelIcon.h"

class MapTrail : public Component {
public:
    static constexpr float c_RowHeight = 230;
    // As wide as a 21:9 screen, and some more.
    static constexpr float c_MeadowWidth = 4800;

    // Makes the pieces of scenery, on an object at the top of the scrolling content.
    void LayScenery(SceneObject& scenery);

    void OnFrame() override;

    Ref<ScrollView> m_View;
    Ref<VerticalLayout> m_Nodes;
    Ref<SceneObject> m_CurrentLevelMarker;

private:
    using LevelIcon = Velmora::PuzzleProgressionMenu::LevelIcon;

    // Enough to fill the tallest screen, with some to spare for a fast scroll.
    static constexpr int c_Rows = 18;
    // Those across a screen of the design's shape, and those beside it on each side, for a wider one.
    static constexpr int c_PlantsPerRow = 7;
    static constexpr int c_OuterPlantsPerSide = 8;

    // What lies beside one node, and between it and the node above.
    struct Row {
        Ref<Image> stripe;
        // The road's edge, and its surface.
        std::array<Ref<Image>, 2> roads;
        std::array<Ref<Image>, 2> bends;
        std::array<Ref<Image>, c_PlantsPerRow> plants;
        std::array<Ref<Image>, 2 * c_OuterPlantsPerSide> outerPlants;
        Ref<SceneObject> shownLook;
    };

    int FirstRowNearView(size_t nodeCount) const;
    void DressRows(std::span<SceneObject* const> nodes);
    void DressNode(Row& row, LevelIcon& node, Vec2 place);
    static void LayRoad(const Row& row, int64_t level, Vec2 place);
    void Plant(const Row& row, int64_t level, Vec2 place, const LevelIcon* node) const;

    std::array<Row, c_Rows> m_Rows;
    std::vector<const Sprite*> m_PlantSprites;
    // What the rows were last dressed for. Rows are counted from the top node down.
    Ref<LevelIcon> m_TopNode;
    int m_FirstRow = 0;
    float m_Reach = 0;
};
