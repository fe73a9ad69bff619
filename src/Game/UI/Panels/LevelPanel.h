// The HUD's level label, with pips for the progress through a chapter.
#pragma once

#include <vector>

#include "Engine/Text/Text.h"
#include "Game/UI/Base/UIPanel.h"

namespace Velmora::UI {

// A row of pips.
struct SubLevelObject {
    Ref<SceneObject> progressionIcon;
    std::vector<Ref<SceneObject>> subLevelIcons;
};

class LevelPanel : public UIPanel {
public:
    // Both indices count from 0.
    void SetLevelText(int index);
    void SetSubLevel(int subLevelIndex, int maxSubLevelCount);

    Ref<Text> m_LevelText;
    // The first row is for a chapter of one level, the second for a chapter of two, and so on.
    std::vector<SubLevelObject> m_SubLevelObjects;
};

}  // namespace Velmora::UI
