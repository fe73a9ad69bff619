#include "Kits/Local/KitJournal.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/DataFolderLock.h"

namespace {

constexpr size_t c_KeptSize = KitJournal::c_MaxSize / 2;

}  // namespace

std::filesystem::path KitJournal::Path() { return Application::DataFolder() / "analytics.jsonl"; }

void KitJournal::Write(std::string_view kit, std::string_view event, const Entry& details) {
    Entry entry{{"kit", kit}, {"event", event}};
    entry.update(details);
    Runtime::System<KitJournal>().Append(entry.dump(-1, ' ', false, Entry::error_handler_t::replace) + '\n');
}

void KitJournal::Append(const std::string& line) {
    if (line.size() >= c_KeptSize || !DataFolderLock::Current().IsOwned()) return;
    if (m_File < 0) Open();
    if (m_File < 0) return;
    if (m_Size + line.size() >= c_MaxSize) ForgetOlderHalf();
    // The line is handed to the operating system, which outlives a crash; nothing waits for the disk.
    if (!Put(line)) {
        // Opened afresh for the next line, as the file may have been replaced.
        Close();
        return;
    }
    m_Size += line.size();
}

void KitJournal::Open() {
    // A pipe or a device in the file's place would hold the game until somebody read it, so nothing waits on
    // opening, and only a plain file is kept open. Its kind and size are asked of what was opened.
    m_File = open(Path().c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status{};
    const bool isPlain = m_File >= 0 && fstat(m_File, &status) == 0 && S_ISREG(status.st_mode);
    if (isPlain) {
        m_Size = static_cast<size_t>(status.st_size);
        return;
    }
    const bool isSomethingElse = m_File >= 0 || errno == EISDIR;
    Close();
    if (isSomethingElse && !std::exchange(m_IsRefused, true))
        Log::Warning("{} is not a plain file, so nothing is written to it", Path().string());
}

void KitJournal::Close() {
    if (m_File >= 0) close(std::exchange(m_File, -1));
}

bool KitJournal::Put(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t written = write(m_File, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void KitJournal::ForgetOlderHalf() {
    struct stat status{};
    if (fstat(m_File, &status) != 0) return;
    const auto size = static_cast<size_t>(status.st_size);
    const size_t start = size > c_KeptSize ? size - c_KeptSize : 0;
    std::string tail(size - start, '\0');
    const ssize_t count = pread(m_File, tail.data(), tail.size(), static_cast<off_t>(start));
    tail.resize(count > 0 ? static_cast<size_t>(count) : 0);
    // The first line of the tail is only a part of one.
    const size_t firstWhole = tail.find('\n');
    const std::string_view kept =
        firstWhole == std::string::npos ? std::string_view() : std::string_view(tail).substr(firstWhole + 1);

    if (ftruncate(m_File, 0) != 0) return;
    m_Size = Put(kept) ? kept.size() : 0;
}
