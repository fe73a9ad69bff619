#include "Engine/Storage/EntryFile.h"

#include <set>
#include <stdexcept>
#include <system_error>

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/ProgressLoss.h"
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

using Outcome = EntryFile::Reading::Outcome;

EntryFile::Reading Damaged(std::string reason) {
    return {.outcome = Outcome::Damaged, .reason = std::move(reason)};
}

EntryFile::Reading Read(const fs::path& path, const EntryFile::Check& check) {
    FileReading file = ReadFile(path);
    switch (file.outcome) {
        case FileReading::Outcome::Missing: return {.outcome = Outcome::Missing};
        case FileReading::Outcome::Unavailable: return {.outcome = Outcome::Unavailable, .reason = file.text};
        case FileReading::Outcome::Faulty: return Damaged(std::move(file.text));
        case FileReading::Outcome::Text: break;
    }
    return EntryFile::Parse(file.text, check);
}

// Damage that leaves nothing of what was read.
bool IsWhollyDamaged(const EntryFile::Reading& reading) {
    return reading.outcome == Outcome::Damaged && reading.refusedKeys.empty();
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
        return Damaged(error.what());
    }
    if (!reading.entries.is_object()) return Damaged("not a JSON object");

    for (const auto& [key, entry] : reading.entries.items()) {
        if (!check(key, TypeOf(entry), ValueOf(entry))) reading.refusedKeys.push_back(key);
    }
    for (const std::string& key : reading.refusedKeys) reading.entries.erase(key);
    // What loads must be possible to save, and numbers can be written longer than they were read.
    if (ToText(reading.entries).size() + 1 > c_LargestFile) return Damaged("too large to be saved again");
    if (const size_t count = reading.refusedKeys.size()) {
        reading.outcome = Outcome::Damaged;
        reading.reason = "a wrong value under " + ToText(reading.refusedKeys.front().substr(0, c_LongestLoggedKey));
        if (count > 1) reading.reason += fmt::format(" and {} more", count - 1);
    }
    return reading;
}

EntryFile::EntryFile(fs::path path, const Check& check, Purpose purpose) : m_Path(std::move(path)) {
    if (IsLeftAlone(m_Path)) return;
    const Reading reading = Read(m_Path, check);
    switch (reading.outcome) {
        case Outcome::Sound: m_Entries = reading.entries; break;
        case Outcome::Unavailable: Unread(m_Path, reading.reason); break;
        case Outcome::Missing:
        case Outcome::Damaged: Recover(reading, check); break;
    }
    // Read to be saved over, the game holds the player's progress; loaded, it holds none of it.
    if (!m_Unread.empty() && purpose == Purpose::Load) LeaveAlone();
}

// The file is missing, as between the two renames of a save or when removed by hand, or it is damaged, whole or in
// single entries: the backup takes the place of what is not there.
void EntryFile::Recover(const Reading& file, const Check& check) {
    FinishBackup();
    const Reading backup = Read(BackupPath(), check);
    if (backup.outcome == Outcome::Unavailable) return Unread(BackupPath(), backup.reason);
    const bool isMissing = file.outcome == Outcome::Missing;
    // A first run.
    if (isMissing && backup.outcome == Outcome::Missing) return;

    const bool isWhole = isMissing || IsWhollyDamaged(file);
    m_Entries = isWhole ? backup.entries : file.entries;
    for (const std::string& key : file.refusedKeys) {
        if (backup.entries.contains(key)) m_Entries[key] = backup.entries[key];
    }
    // An entry that is refused was not written so by this build but by hand, or by another; it is logged, and
    // the player has lost progress only where nothing takes the whole file's place.
    const bool isLost = isWhole && (backup.outcome == Outcome::Missing || IsWhollyDamaged(backup));
    // The folder's owner will mend it.
    if (!IsOwned()) return;

    const std::string name = m_Path.filename().string();
    const std::string backupDamage =
        backup.outcome == Outcome::Damaged
            ? fmt::format("its backup is damaged ({}); {}", backup.reason, KeepAside(BackupPath()))
            : "";
    if (isMissing) {
        Log::Warning("{} is missing, and {}", name,
                     backupDamage.empty() ? "its backup takes its place" : backupDamage);
    } else {
        const bool usesBackup = m_Entries.size() > file.entries.size();
        Log::Warning("{} is damaged ({}); {}, and {} takes the place of what was lost{}", name, file.reason,
                     KeepAside(m_Path), usesBackup ? "the last good save" : "the default",
                     backupDamage.empty() ? "" : "; " + backupDamage);
    }
    if (isLost) ProgressLoss::Current().Report();
    // A damaged backup is mended too, so that it is told of once.
    Guarded("Storage", [this] { Save(); });
}

void EntryFile::Unread(const fs::path& unread, std::string_view reason) {
    m_Entries = Json::object();
    m_Unread = fmt::format("{} can't be read ({})", unread.filename().string(), reason);
}

// What the game holds in memory is not what the player saved, so nothing is written over the file, nor its backup,
// until a later run can read them.
void EntryFile::LeaveAlone() const {
    if (!Runtime::Exists()) return;
    Runtime::System<LeftAlone>().paths.insert(m_Path);
    Log::Warning("{}; it is left as it is, and nothing is saved to {} in this run", m_Unread,
                 m_Path.filename().string());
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
    // What the file holds that the game does not would be lost; the next save reads it again.
    if (!m_Unread.empty()) {
        SaveTroubles::Current().Report(SaveTrouble::FileUnreadable);
        throw std::runtime_error(fmt::format("{} could not be saved: {}", m_Path.filename().string(), m_Unread));
    }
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
