#include "Engine/Storage/DataFolderLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

}  // namespace

// The lock is the open folder's, and ends when it is closed.
struct DataFolderLock::OpenFolder {
    int number;
    ~OpenFolder() { close(number); }
};

void DataFolderLock::Take() { Current(); }

DataFolderLock& DataFolderLock::Current() { return Runtime::System<DataFolderLock>(); }

DataFolderLock::DataFolderLock() : m_Path(Application::DataFolder()) {
    if (m_Path.empty()) return;
    std::error_code ignored;
    fs::create_directories(m_Path, ignored);
    Lock();
}

bool DataFolderLock::IsOwned() {
    if (m_IsHeldElsewhere || !m_Folder || IsInPlace()) return !m_IsHeldElsewhere;
    // Only a folder that this run makes is surely nobody else's. One that cannot be made is left to the saves,
    // which then fail on their own.
    std::error_code error;
    const bool isMade = fs::create_directories(m_Path, error);
    if (isMade) {
        Log::Warning("{} was removed while the game ran; it is made anew", m_Path.string());
        Lock();
    } else if (!error) {
        GiveWay();
    }
    return !m_IsHeldElsewhere;
}

std::shared_ptr<const void> DataFolderLock::Hold() const { return m_Folder; }

void DataFolderLock::Lock() {
    const int number = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) return;
    m_Folder = std::make_shared<const OpenFolder>(number);
    if (flock(number, LOCK_EX | LOCK_NB) == 0) {
        RemoveDrafts(m_Path);
    } else if (errno == EWOULDBLOCK) {
        GiveWay();
    }
}

bool DataFolderLock::IsInPlace() const {
    struct stat locked{};
    struct stat named{};
    // What cannot be looked at is left to the saves, which then fail on their own.
    if (fstat(m_Folder->number, &locked) != 0) return true;
    if (stat(m_Path.c_str(), &named) != 0) return errno != ENOENT;
    return locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

void DataFolderLock::GiveWay() {
    m_IsHeldElsewhere = true;
    Log::Warning("Another copy of the game is using {}; this one plays on, but saves nothing", m_Path.string());
    SaveTroubles::Current().Report(SaveTrouble::HeldByAnotherCopy);
}
