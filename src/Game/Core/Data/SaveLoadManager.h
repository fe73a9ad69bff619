// Keeps the save data in one file of the data folder, with an entry for each field.
#pragma once

#include "Game/Core/Data/ISaveLoadManager.h"
#include "Game/Core/Manager.h"

namespace Velmora::Core {

class SaveLoadManager : public Manager<SaveLoadManager>, public ISaveLoadManager {
public:
    static constexpr const char* c_FileName = "GameData.es3";

    // A save that fails is logged and leaves the earlier file; it never stops the game.
    void SaveGameData(const Data::Editable::Raw::GameData& gameData) override;
    // A field that the file lacks has its default. A first run leaves a file of defaults.
    Data::Editable::Raw::GameData LoadGameData() override;
    // Empties the data folder, where this run owns it. A link is removed, not followed.
    void ClearGameData() override;
};

}  // namespace Velmora::Core
