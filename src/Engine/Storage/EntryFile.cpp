#include "Engine/Storage/EntryFile.h"

#include <cerrno>
#include <set>
#include <stdexcept>
#include <system_error>

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/SaveTrouble.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t c_LongestLoggedKey = 60;

std::string_view TypeOf(const Json& entry) {
    const auto type = entry.find("type");
    return type != entry.end() && type->is_string() ? type->get_ref<const std::string&>() : std::string_view();
}

const Json& ValueOf(const Json& entry) {
    static const Json s_Nothing;
    const auto value = entry.find("value");
    return value != entry.end() ? *value : s_Nothing;
}

std::string ToText(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

EntryFile::Reading Unreadable(std::string reason) { return {.damage = std::move(reason), .isReadable = false}; }

// No access, an I/O error or no descriptor left say nothing of the file. A link that leads nowhere, or round in
// circles, or to a device that is not there, is what is wrong with it.
bool IsTheFilesFault(const std::system_error& error) {
    const int number = error.code().value();
    return number == ENOENT || number == ELOOP || number == ENXIO || number == ENODEV;
}

EntryFile::Reading Read(const fs::path& path, const EntryFile::Check& check) {
    try {
        return EntryFile::Parse(ReadWholeFile(path), check);
    } catch (const std::system_error& error) {
        if (!IsTheFilesFault(error)) return {.entries = Json::object(), .failure = error.what()};
        return Unreadable(error.what());
    } catch (const std::runtime_error& error) {
        return Unreadable(error.what());
    }
}

// The files of this run that could not be read: what the game holds of them is not what the player saved.
struct LeftAlone {
    std::set<fs::path> paths;
};

bool IsLeftAlone(const fs::path& path) {
    return Runtime::Exists() && Runtime::System<LeftAlone>().paths.contains(path);
}

// A file read outside a run, as a test reads one, is only read.
bool IsOwned() { return Runtime::Exists() && DataFolderLock::Current().IsOwned(); }

// Before a backup is read. None is being written outside a run.
void FinishBackup() {
    if (Runtime::Exists()) BackupWriter::Current().Finish();
}

// A second name for the same file needs no room on the disk, and leaves no moment without a file under the first.
std::string KeepAside(const fs::path& path) {
    std::error_code error;
    const fs::path kept = SpareName(path, [&](const fs::path& name) { return fs::equivalent(path, name, error); });
    // On a full disk the damage stays, and every save meets it again.
    if (IsAnythingAt(kept)) return "it is kept as " + kept.filename().string();
    fs::create_hard_link(path, kept, error);
    if (error) fs::rename(path, kept, error);
    return error ? "it could not be kept: " + error.message() : "it is kept as " + kept.filename().string();
}

}  // namespace

EntryFile::Reading EntryFile::Parse(std::string_view text, const Check& check) {
    Reading reading;
    try {
        reading.entries = ParseJson(text);
    } catch (const std::runtime_error& error) {
        return Unreadable(error.what());
    }
    if (!reading.entries.is_object()) return Unreadable("not a JSON object");

    for (const auto& [key, entry] : reading.entries.items()) {
        if (!check(key, TypeOf(entry), ValueOf(entry))) reading.refusedKeys.push_back(key);
    }
    for (const std::string& key : reading.refusedKeys) reading.entries.erase(key);
    // What loads must be possible to save, and numbers can be written longer than they were read.
    if (ToText(reading.entries).size() + 1 > c_LargestFile) return Unreadable("too large to be saved again");
    if (const size_t count = reading.refusedKeys.size()) {
        reading.damage = "a wrong value under " + ToText(reading.refusedKeys.front().substr(0, c_LongestLoggedKey));
        if (count > 1) reading.damage += fmt::format(" and {} more", count - 1);
    }
    return reading;
}

EntryFile::EntryFile(fs::path path, const Check& check) : m_Path(std::move(path)) {
    if (IsLeftAlone(m_Path)) return;
    if (!IsAnythingAt(m_Path)) {
        TakeLoneBackup(check);
        return;
    }
    const Reading reading = Read(m_Path, check);
    if (!reading.failure.empty()) {
        LeaveAlone(m_Path, reading.failure);
        return;
    }
    m_Entries = reading.entries;
    if (!reading.damage.empty()) Recover(reading, check);
}

// The file went between the two renames of a save, or was removed by hand.
void EntryFile::TakeLoneBackup(const Check& check) {
    FinishBackup();
    if (!IsAnythingAt(BackupPath())) return;
    const Reading backup = Read(BackupPath(), check);
    if (!backup.failure.empty()) return LeaveAlone(BackupPath(), backup.failure);
    m_Entries = backup.entries;
    if (!IsOwned()) return;
    if (backup.damage.empty()) {
        Log::Warning("{} is missing, and its backup takes its place", m_Path.filename().string());
    } else {
        Log::Warning("{} is missing, and its backup is damaged ({}); {}", m_Path.filename().string(), backup.damage,
                     KeepAside(BackupPath()));
        SaveTroubles::Current().Report(SaveTrouble::ProgressLost);
    }
    // A damaged backup is mended too, so that it is told of once.
    if (!IsEmpty() || !backup.damage.empty()) Guarded("Storage", [this] { Save(); });
}

void EntryFile::Recover(const Reading& damaged, const Check& check) {
    FinishBackup();
    const Reading backup = Read(BackupPath(), check);
    if (!backup.failure.empty()) return LeaveAlone(BackupPath(), backup.failure);
    bool isRestored = damaged.isReadable || backup.damage.empty();
    if (!damaged.isReadable) m_Entries = backup.entries;
    for (const std::string& key : damaged.refusedKeys) {
        if (backup.entries.contains(key)) {
            m_Entries[key] = backup.entries[key];
        } else {
            isRestored = false;
        }
    }
    // The folder's owner will mend it.
    if (!IsOwned()) return;
    const bool usesBackup = m_Entries.size() > damaged.entries.size();
    Log::Warning("{} is damaged ({}); {}, and {} takes the place of what was lost", m_Path.filename().string(),
                 damaged.damage, KeepAside(m_Path), usesBackup ? "the last good save" : "the default");
    if (!isRestored) SaveTroubles::Current().Report(SaveTrouble::ProgressLost);
    Guarded("Storage", [this] { Save(); });
}

// What the game holds in memory is not what the player saved, so nothing is written over the file, nor its backup,
// until a later run can read them.
void EntryFile::LeaveAlone(const fs::path& unread, std::string_view reason) const {
    if (!Runtime::Exists()) return;
    Runtime::System<LeftAlone>().paths.insert(m_Path);
    Log::Warning("{} can't be read ({}); it is left as it is, and nothing is saved to {} in this run",
                 unread.filename().string(), reason, m_Path.filename().string());
    SaveTroubles::Current().Report(SaveTrouble::FileUnreadable);
}

fs::path EntryFile::BackupPath() const { return fs::path(m_Path).concat(".backup"); }

const Json* EntryFile::Find(std::string_view key, std::string_view type) const {
    const auto entry = m_Entries.find(key);
    return entry != m_Entries.end() && TypeOf(*entry) == type ? &ValueOf(*entry) : nullptr;
}

void EntryFile::Set(std::string_view key, std::string_view type, Json value) {
    m_Entries[key] = {{"type", type}, {"value", std::move(value)}};
}

void EntryFile::Save() const {
    if (!IsOwned() || IsLeftAlone(m_Path)) return;
    std::string text = ToText(m_Entries, 2) + '\n';
    // Entries that are not ours can be large, and are then written as compactly as they were read.
    if (text.size() > c_LargestFile) text = ToText(m_Entries) + '\n';
    try {
        ReplaceFile(m_Path, text);
    } catch (const std::runtime_error& error) {
        SaveTroubles::Current().Report(TroubleOf(error));
        throw std::runtime_error(
            fmt::format("{} could not be saved: {}", m_Path.filename().string(), error.what()));
    }
    BackupWriter::Current().Start(BackupPath(), std::move(text));
}
