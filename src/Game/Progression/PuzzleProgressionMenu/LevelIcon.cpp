/*
 * Dresses a map node as completed, current or next. Each of the three setters writes the number in
 * its colour, hides the line that would lead off the map's end, and then picks the sprites for the
 * node and its lines. The hard variant changes only the node's sprite.
 */
#include "Game/Progression/PuzzleProgressionMenu/LevelIcon.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::PuzzleProgressionMenu {

void LevelIcon::SetCompletedLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite) {
    SetLevelText(level, m_UnlockedColor);
    SetPlacement(placement);
    SetSprites(isHard ? m_CompletedLevelSprite_Hard : m_CompletedLevelSprite, m_CompletedLine, m_CompletedLine,
               featureSprite);
}

void LevelIcon::SetCurrentLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite) {
    SetLevelText(level, m_UnlockedColor);
    SetPlacement(placement);
    // The current node is where the two line styles meet: at level 7, the lower line towards the
    // levels already done is drawn as completed, and the upper one towards those to come as next.
    SetSprites(isHard ? m_CurrentLevelSprite_Hard : m_CurrentLevelSprite, m_NextLine, m_CompletedLine,
               featureSprite);
}

void LevelIcon::SetNextLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite) {
    SetLevelText(level, m_LockedColor);
    SetPlacement(placement);
    SetSprites(isHard ? m_NextLevelSprite_Hard : m_NextLevelSprite, m_NextLine, m_NextLine, featureSprite);
}

void LevelIcon::SetPlacement(Placement placement) {
    m_Placement = placement;
    // An end node has no neighbour on that side. Both lines are set on every call, so a node that
    // is reused in the middle gets its hidden line back.
    m_UpperLine->Object().SetActive(placement != Placement::top);
    m_LowerLine->Object().SetActive(placement != Placement::bottom);
}

void LevelIcon::SetLevelText(int level, Color color) {
    m_Level = level;
    m_LevelText->SetText(std::to_string(level));
    m_LevelText->m_Color = color;
}

void LevelIcon::SetSprites(const Sprite* node, const Sprite* upperLine, const Sprite* lowerLine,
                           const Sprite* feature) {
    m_LevelIcon->m_Sprite = node;
    m_UpperLine->m_Sprite = upperLine;
    m_LowerLine->m_Sprite = lowerLine;
    if (!feature) return;
    m_FeatureGroup->SetActive(true);
    m_FeatureImage->m_Sprite = feature;
}

}  // namespace Velmora::PuzzleProgressionMenu
