// One node of the level map: its number, its state, and the lines to its neighbours.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Text/Text.h"

namespace Velmora::PuzzleProgressionMenu {

// The sprites and colours are set from outside, and one of the three level setters then chooses
// among them. The setters can be called again on the same icon to give it another level or state.
class LevelIcon : public Component {
public:
    // Where the node stands in the map: top has no upper line, bottom no lower line, and middle
    // has both.
    enum class Placement { top, middle, bottom };

    // Without a feature sprite the badge is left as it is.
    void SetCompletedLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite);
    void SetCurrentLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite);
    void SetNextLevel(int level, Placement placement, bool isHard, const Sprite* featureSprite);
    void SetPlacement(Placement placement);
    // Also stores the number that Level returns, so it changes more than the text.
    void SetLevelText(int level, Color color);

    int Level() const { return m_Level; }
    Placement GetPlacement() const { return m_Placement; }

    Ref<Image> m_UpperLine;
    Ref<Image> m_LowerLine;
    Ref<Image> m_LevelIcon;
    Ref<Text> m_LevelText;
    // For levels still to come; completed and current ones share the unlocked colour.
    Color m_LockedColor{0.5f, 0.5f, 0.5f, 1};
    Color m_UnlockedColor = c_White;
    // Plain pointers that the icon assigns but never frees, so the sprites must outlive it.
    const Sprite* m_CurrentLevelSprite = nullptr;
    const Sprite* m_NextLevelSprite = nullptr;
    const Sprite* m_CompletedLevelSprite = nullptr;
    const Sprite* m_CurrentLevelSprite_Hard = nullptr;
    const Sprite* m_NextLevelSprite_Hard = nullptr;
    const Sprite* m_CompletedLevelSprite_Hard = nullptr;
    const Sprite* m_CompletedLine = nullptr;
    const Sprite* m_NextLine = nullptr;
    Ref<SceneObject> m_FeatureGroup;
    Ref<Image> m_FeatureImage;

private:
    void SetSprites(const Sprite* node, const Sprite* upperLine, const Sprite* lowerLine, const Sprite* feature);

    Placement m_Placement = Placement::top;
    // Stays 0 until a level has been set.
    int m_Level = 0;
};

}  // namespace Velmora::PuzzleProgressionMenu
