#include "Kits/Local/KitJournal.h"

#include <utility>

#include "Engine/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Log.h"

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
    if (line.size() >= c_KeptSize) return;
    if (!m_File.is_open() || !m_File) Open();
    if (!m_File.is_open()) return;
    if (m_Size + line.size() >= c_MaxSize) ForgetOlderHalf();
    // The line is handed to the operating system, which outlives a crash; nothing waits for the disk.
    m_File << line << std::flush;
    m_Size += line.size();
}

void KitJournal::Open() {
    namespace fs = std::filesystem;
    std::error_code error;
    // A pipe or a device in the file's place would hold the game until somebody read it, so only a plain file, or
    // none yet, is written.
    const fs::file_status status = fs::status(Path(), error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        if (!std::exchange(m_IsRefused, true))
            Log::Warning("{} is not a plain file, so nothing is written to it", Path().string());
        return;
    }
    m_File = std::ofstream(Path(), std::ios::binary | std::ios::app);
    const auto size = fs::file_size(Path(), error);
    m_Size = error ? 0 : size;
}

void KitJournal::ForgetOlderHalf() {
    std::ifstream file(Path(), std::ios::binary);
    file.seekg(-static_cast<std::streamoff>(c_KeptSize), std::ios::end);
    file.ignore(c_KeptSize, '\n');
    std::string kept(c_KeptSize, '\0');
    file.read(kept.data(), c_KeptSize);
    kept.resize(static_cast<size_t>(file.gcount()));
    file.close();

    m_File = std::ofstream(Path(), std::ios::binary | std::ios::trunc);
    m_File << kept;
    m_Size = kept.size();
}
