/*
 * Writes the level label and picks the row of pips that fits the chapter's length.
 */
#include "Game/UI/Panels/LevelPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/SaturatingAdd.h"

namespace Velmora::UI {

void LevelPanel::SetLevelText(int index) { m_LevelText->SetText(fmt::format("Level {}", SaturatingAdd(index, 1))); }

void LevelPanel::SetSubLevel(int subLevelIndex, int maxSubLevelCount) {
    constexpr int c_LastPip = 2;
    // An index below 0 still lights the first pip, and one above 2 lights no more than three.
    const int lastLit = std::clamp(subLevelIndex, 0, c_LastPip);

    int subLevelCount = 0;
    for (const auto& [row, pips] : m_SubLevelObjects) {
        // Row 0 stands for a count of 1. A count without a row hides them all.
        const bool isShown = ++subLevelCount == maxSubLevelCount;
        row->SetActive(isShown);
        if (!isShown) continue;
        for (int i = 0; i < std::ssize(pips); ++i) pips[i]->SetActive(i <= lastLit);
    }
}

}  // namespace Velmora::UI
