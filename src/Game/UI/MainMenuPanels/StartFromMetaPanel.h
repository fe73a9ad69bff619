// The main menu's play button, captioned with the level that it starts, and a hint at the next building.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/UI/Base/ButtonPanel.h"

namespace Velmora::UI {

class StartFromMetaPanel : public ButtonPanel {
public:
    static constexpr int c_LastLevel = -1;

    // `level` is the number to show, or c_LastLevel for the one shown before.
    void Initialize(int level, bool showNextBuildLevel, int nextBuildLevel);

    Ref<Text> m_StartLevelText;
    Ref<Text> m_BuildLevelText;
    Ref<UIRect> m_BuildLevelTransform;

private:
    int m_LastLevel = 0;
};

}  // namespace Velmora::UI
