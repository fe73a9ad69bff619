// Whatever keeps the save data between runs.
#pragma once

#include "Game/Core/Data/Editable/Raw/GameData.h"

namespace Velmora::Core {

class ISaveLoadManager {
public:
    virtual ~ISaveLoadManager() = default;

    virtual void SaveGameData(const Data::Editable::Raw::GameData& gameData) = 0;
    virtual Data::Editable::Raw::GameData LoadGameData() = 0;
    virtual void ClearGameData() = 0;
};

}  // namespace Velmora::Core
