/*
 * Builds the level map afresh each time it is opened. EnableProgressionMenu clears the old nodes,
 * works out which levels to show and hands each to AddNode from the highest down, so the layout
 * group receives the top of the path first. SetScrollPosition comes last and reads
 * m_LevelsLeftOut, which must already be set for this opening.
 */
#include "Game/Progression/PuzzleProgressionMenu/ProgressionMenuController.h"

#include "Game/Core/SaturatingAdd.h"

namespace Velmora::PuzzleProgressionMenu {

void ProgressionMenuController::EnableProgressionMenu(const std::vector<Core::GameLevel>& levelsData,
                                                      int currentLevel) {
    RemoveNodes();
    SetShown(true);

    const int authored = static_cast<int>(levelsData.size());
    const int gap = HardLevelGap();
    // The map reaches whichever is higher, the last authored level or the levels ahead. The sum
    // saturates, so a huge saved level cannot overflow into a negative one.
    const int maxLevel = std::max(SaturatingAdd(currentLevel, LevelsAhead()), authored);
    // At level 3000 nothing is left out. At 3001 the count is 2801, so the loop ends at level 2802
    // and 200 levels up to the current one remain.
    m_LevelsLeftOut = currentLevel > c_WholeMapLimit ? currentLevel - c_LatestLevels : 0;
    for (int level = maxLevel; level > m_LevelsLeftOut; --level) {
        if (level > authored) {
            // Looping levels are counted from the last authored one: with 50 authored and a gap of
            // 5, levels 55 and 60 are hard.
            AddNode(level, currentLevel, maxLevel, (level - authored) % gap == 0, nullptr);
        } else {
            const Core::GameLevel& data = levelsData[level - 1];
            AddNode(level, currentLevel, maxLevel, data.m_IsHardLevel, data.m_NewElementIcon);
        }
    }
    SetScrollPosition(maxLevel, currentLevel);
}

int ProgressionMenuController::HardLevelGap() {
    if (m_LoopLevelHardLevelGap >= 1) return m_LoopLevelHardLevelGap;
    // The exchange sets the flag as it reads it, so the warning is logged once per controller.
    if (!std::exchange(m_HasWarnedOfGap, true)) {
        Log::Warning("The map cannot make every {}th level hard; it makes every {}th", m_LoopLevelHardLevelGap,
                     c_DefaultHardLevelGap);
    }
    return c_DefaultHardLevelGap;
}

int ProgressionMenuController::LevelsAhead() {
    const int ahead = std::clamp(m_LoopLevelMaxLevelAddition, 0, c_LatestLevels);
    if (ahead != m_LoopLevelMaxLevelAddition && !std::exchange(m_HasWarnedOfLevelsAhead, true)) {
        Log::Warning("The map cannot reach {} levels ahead; it reaches {}", m_LoopLevelMaxLevelAddition, ahead);
    }
    return ahead;
}

void ProgressionMenuController::DisableProgressionMenu() {
    SetShown(false);
    RemoveNodes();
}

void ProgressionMenuController::AddNode(int level, int currentLevel, int maxLevel, bool isHard,
                                        const Sprite* badge) {
    LevelIcon& node = m_LevelIconTemplate.Instantiate(&*m_LayoutGroup);
    const LevelIcon::Placement placement = PlacementCheck(maxLevel, level);
    if (level < currentLevel) {
        node.SetCompletedLevel(level, placement, isHard, badge);
    } else if (level == currentLevel) {
        node.SetCurrentLevel(level, placement, isHard, badge);
    } else {
        node.SetNextLevel(level, placement, isHard, badge);
    }
}

void ProgressionMenuController::RemoveNodes() {
    for (SceneObject* node : m_VerticalLayout->Object().Children()) {
        // It lasts until the end of the frame, and must take no room in the layout until then.
        node->SetActive(false);
        node->Destroy();
    }
}

void ProgressionMenuController::SetShown(bool isShown) {
    m_Background->SetActive(isShown);
    m_Background2->SetActive(isShown);
    m_ScrollPanel->Object().SetActive(isShown);
}

LevelIcon::Placement ProgressionMenuController::PlacementCheck(int maxLevel, int iconLevel) {
    // Tested before the top, so a map of one level gets the bottom piece. When early levels are
    // left out, the lowest node shown is a middle one.
    if (iconLevel == 1) return LevelIcon::Placement::bottom;
    return iconLevel == maxLevel ? LevelIcon::Placement::top : LevelIcon::Placement::middle;
}

void ProgressionMenuController::SetScrollPosition(int maxLevel, int currentLevel) {
    // At least 1, so an empty map does not divide by zero. With nothing left out, level 10 of 30
    // gives 10 / 30, about 0.33.
    const int nodes = std::max(maxLevel - m_LevelsLeftOut, 1);
    m_ScrollPanel->SetNormalizedPosition(static_cast<float>(currentLevel - m_LevelsLeftOut) /
                                         static_cast<float>(nodes));
}

}  // namespace Velmora::PuzzleProgressionMenu
