// Does the end of a save on a thread of its own: the flush of the folder, and the backup. That is three of a save's
// four waits for the disk, and the file itself is whole and in its place before any of them.
#pragma once

#include <filesystem>
#include <future>
#include <string>

class BackupWriter {
public:
    static BackupWriter& Current();

    ~BackupWriter() { Finish(); }

    // Waits for the one before, so that backups arrive in order.
    void Start(std::filesystem::path backup, std::string text);
    // To be called before a backup is read or removed. One that could not be written is logged as a warning.
    void Finish();

private:
    std::filesystem::path m_Backup;
    std::future<void> m_Writing;
};
