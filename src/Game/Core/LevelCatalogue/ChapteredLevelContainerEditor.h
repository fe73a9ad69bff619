// A draft of a catalogue, for tools that author one. The running game does not use it.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/LevelCatalogue/ChapteredLevelContainer.h"

namespace Velmora::Core {

struct ChapteredLevelContainerEditor {
    int m_ChaptersCount() const { return static_cast<int>(m_Chapters.size()); }

    int m_FinalTutorialLevel = 0;
    ChapteredLevelContainer m_ChapteredLevelContainer;
    std::string m_Path;
    std::vector<Chapter> m_Chapters;
};

}  // namespace Velmora::Core
