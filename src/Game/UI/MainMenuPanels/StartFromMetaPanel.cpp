/*
 * Writes the caption and the building hint in one call. The level is remembered between calls.
 */
#include "Game/UI/MainMenuPanels/StartFromMetaPanel.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {

void StartFromMetaPanel::Initialize(int level, bool showNextBuildLevel, int nextBuildLevel) {
    // After Initialize(7, ...), a call with c_LastLevel still shows Level 7.
    if (level != c_LastLevel) m_LastLevel = level;
    m_StartLevelText->SetText(fmt::format("Level {}", m_LastLevel));
    m_BuildLevelTransform->Object().SetActive(showNextBuildLevel);
    if (!showNextBuildLevel) return;
    m_BuildLevelText->SetText(fmt::format("Complete <color=#FFE575>Level {}</color> to Build", nextBuildLevel));
}

}  // namespace Velmora::UI
