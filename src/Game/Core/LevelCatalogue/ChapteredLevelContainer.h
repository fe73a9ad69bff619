// The catalogue: every chapter, in the order of play.
#pragma once

#include <vector>

#include "Game/Core/LevelCatalogue/Chapter.h"

namespace Velmora::Core {

struct ChapteredLevelContainer {
    int LevelGroupCount() const { return static_cast<int>(m_LevelGroups.size()); }

    // These throw std::out_of_range.
    Chapter& operator[](int i) { return m_LevelGroups.at(i); }
    int GetMaxSubLevelCount(int chapterIndex) const { return m_LevelGroups.at(chapterIndex).SublevelsCount(); }

    std::vector<GameLevel> GetFlattenGameSubLevels() const {
        std::vector<GameLevel> levels;
        for (const Chapter& chapter : m_LevelGroups) {
            levels.insert(levels.end(), chapter.m_SubLevels.begin(), chapter.m_SubLevels.end());
        }
        return levels;
    }

    std::vector<Chapter> m_LevelGroups;
    // The highest level number, from 0, that shows tutorial steps.
    int m_FinalTutorialLevel = 0;
};

}  // namespace Velmora::Core
