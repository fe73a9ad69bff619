#include "Game/Core/Data/SaveLoadManager.h"

#include "Engine/Scene/Application.h"
#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Game/Core/Data/SaveFormat.h"

namespace Velmora::Core {
namespace {

EntryFile OpenFile(EntryFile::Purpose purpose) {
    return {Application::DataFolder() / SaveLoadManager::c_FileName, SaveFormat::IsSound, purpose};
}

}  // namespace

void SaveLoadManager::SaveGameData(const Data::Editable::Raw::GameData& gameData) {
    Guarded("Storage", [&] {
        // Read anew for each save, so that entries which are not ours survive it.
        EntryFile file = OpenFile(EntryFile::Purpose::Resave);
        SaveFormat::Write(gameData, file);
        file.Save();
    });
}

Data::Editable::Raw::GameData SaveLoadManager::LoadGameData() {
    const EntryFile file = OpenFile(EntryFile::Purpose::Load);
    if (file.IsEmpty()) SaveGameData({});
    return SaveFormat::Read(file);
}

void SaveLoadManager::ClearGameData() {
    namespace fs = std::filesystem;
    // The folder is another run's, and so is all that is in it.
    if (!DataFolderLock::Current().IsOwned()) return;
    BackupWriter::Current().Finish();
    if (!fs::exists(Application::DataFolder())) return;
    const std::vector<fs::path> entries(fs::directory_iterator(Application::DataFolder()), {});
    for (const fs::path& entry : entries) fs::remove_all(entry);
}

}  // namespace Velmora::Core
