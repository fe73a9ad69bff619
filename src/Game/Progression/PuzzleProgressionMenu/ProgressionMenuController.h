// The level map: a scrolling path of nodes from level 1 at the bottom to a little beyond the current level.
#pragma once

#include <vector>

#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/VerticalLayout.h"
#include "Game/Core/LevelCatalogue/GameLevel.h"
#include "Game/Progression/PuzzleProgressionMenu/LevelIcon.h"

namespace Velmora::PuzzleProgressionMenu {

class ProgressionMenuController : public Component {
public:
    // Beyond this level the map leaves out all but the latest levels played, so that no saved level can hang it.
    static constexpr int c_WholeMapLimit = 3000;
    static constexpr int c_LatestLevels = 200;

    // The map has nothing to set up.
    void Initialize() {}
    // The current level is counted from 1. Replaces the nodes of an earlier opening.
    void EnableProgressionMenu(const std::vector<Core::GameLevel>& levelsData, int currentLevel);
    void DisableProgressionMenu();

    static LevelIcon::Placement PlacementCheck(int maxLevel, int iconLevel);
    void SetScrollPosition(int maxLevel, int currentLevel);

    TemplateOf<LevelIcon> m_LevelIconTemplate;
    Ref<SceneObject> m_LayoutGroup;
    Ref<VerticalLayout> m_VerticalLayout;
    Ref<ScrollView> m_ScrollPanel;
    Ref<SceneObject> m_Background;
    Ref<SceneObject> m_Background2;
    // Past the authored levels, every this-many-th is hard.
    int m_LoopLevelHardLevelGap = 5;
    // How far the map reaches above the current level.
    int m_LoopLevelMaxLevelAddition = 20;

private:
    void AddNode(int level, int currentLevel, int maxLevel, bool isHard, const Sprite* badge);
    void RemoveNodes();
    void SetShown(bool isShown);

    int m_LevelsLeftOut = 0;
};

}  // namespace Velmora::PuzzleProgressionMenu
