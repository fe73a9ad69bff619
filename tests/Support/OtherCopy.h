// Holds a data folder as another copy of the game does, for as long as it lives. A lock is the open folder's, so
// this one and a run's exclude each other within one process too.
#pragma once

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder)
        : m_Folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OtherCopy() { close(m_Folder); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    // False where a run holds it.
    bool Takes() const { return flock(m_Folder, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_Folder;
};
