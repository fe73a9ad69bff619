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
    static constexpr int c_DefaultHardLevelGap = 5;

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
    // Past the authored levels, every this-many-th is hard. Below 1 it is refused, with a warning.
    int m_LoopLevelHardLevelGap = c_DefaultHardLevelGap;
    // How far the map reaches above the current level; held to 0 to c_LatestLevels, with a warning.
    int m_LoopLevelMaxLevelAddition = 20;

private:
    void AddNode(int level, int currentLevel, int maxLevel, bool isHard, const Sprite* badge);
    void RemoveNodes();
    void SetShown(bool isShown);
    int HardLevelGap();
    int LevelsAhead();

    int m_LevelsLeftOut = 0;
    bool m_HasWarnedOfGap = false;
    bool m_HasWarnedOfLevelsAhead = false;
};

}  // namespace Velmora::PuzzleProgressionMenu
