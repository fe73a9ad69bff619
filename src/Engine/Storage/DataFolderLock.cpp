#include "Engine/Storage/DataFolderLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/SaveTrouble.h"

namespace fs = std::filesystem;

namespace {

// Only the folder's owner may, since no one else writes there.
void RemoveDrafts(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error) &&
            IsDraftName(entry.path().filename().string()))
            fs::remove(entry.path(), error);
    }
}

// The lock is the open folder's, and ends when it is closed.
struct OpenFolder {
    int number;
    ~OpenFolder() { close(number); }
};

}  // namespace

void DataFolderLock::Take() { Current(); }

DataFolderLock& DataFolderLock::Current() { return Runtime::System<DataFolderLock>(); }

DataFolderLock::DataFolderLock() {
    const fs::path& folder = Application::DataFolder();
    if (folder.empty()) return;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) return;
    m_Folder = std::make_shared<const OpenFolder>(number);
    if (flock(number, LOCK_EX | LOCK_NB) == 0) {
        RemoveDrafts(folder);
    } else if (errno == EWOULDBLOCK) {
        m_IsHeldElsewhere = true;
        Log::Warning("Another copy of the game is using {}; this one plays on, but saves nothing", folder.string());
        SaveTroubles::Current().Report(SaveTrouble::HeldByAnotherCopy);
    }
}
