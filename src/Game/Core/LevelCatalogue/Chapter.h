// The entries that share one level number. The session plays the first.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/LevelCatalogue/GameLevel.h"

namespace Velmora::Core {

struct Chapter {
    // Throws std::out_of_range.
    GameLevel& operator[](int i) { return m_SubLevels.at(i); }
    int SublevelsCount() const { return static_cast<int>(m_SubLevels.size()); }

    // Labels for whoever edits the catalogue.
    std::string name;
    int index = 0;

    std::vector<GameLevel> m_SubLevels;
};

}  // namespace Velmora::Core
