/*
 * Loads a save made of the input, checks its numbers and saves it again, so that TryStored can
 * compare two starts.
 */
#include "Fuzz.h"
#include "Game/Core/Data/SaveLoadManager.h"

using Velmora::Core::SaveLoadManager;

void Try(std::string_view input) {
    TryStored(input, SaveLoadManager::c_FileName, [] {
        SaveLoadManager keeper;
        auto loaded = keeper.LoadGameData();
        Require(loaded.level >= 0 && loaded.softCurrency >= 0 && std::isfinite(loaded.playTime),
                "no impossible value gets through");
        keeper.SaveGameData(loaded);
        return loaded;
    });
}
