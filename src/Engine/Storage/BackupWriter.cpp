/*
 * Runs one backup write at a time on another thread.
 */
#include "Engine/Storage/BackupWriter.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Storage/Files.h"

BackupWriter& BackupWriter::Current() { return Runtime::System<BackupWriter>(); }

void BackupWriter::Start(std::filesystem::path backup, std::string text) {
    // Must come first, since a running write still reads m_Backup.
    Finish();
    m_Backup = std::move(backup);
    m_Writing =
        std::async(std::launch::async, [this, text = std::move(text), lock = DataFolderLock::Current().Hold()] {
            // Flushed first, so that the save's rename reaches the disk before the old backup is
            // replaced.
            FlushFolder(m_Backup.parent_path());
            ReplaceFile(m_Backup, text);
            FlushFolder(m_Backup.parent_path());
        });
}

void BackupWriter::Finish() {
    try {
        // get() also empties the future, so a failure is logged once.
        if (m_Writing.valid()) m_Writing.get();
    } catch (const std::exception& error) {
        Log::Warning("The backup {} could not be written: {}", m_Backup.filename().string(), error.what());
    }
}
