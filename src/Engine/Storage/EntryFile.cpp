#include "Engine/Storage/EntryFile.h"

#include <stdexcept>

#include "Engine/Scene/Log.h"
#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/Files.h"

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

EntryFile::Reading Read(const fs::path& path, const EntryFile::Check& check) {
    try {
        return EntryFile::Parse(ReadWholeFile(path), check);
    } catch (const std::runtime_error& error) {
        return Unreadable(error.what());
    }
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path KeptPath(const fs::path& path, int number) {
    return fs::path(path).concat(number == 1 ? ".damaged" : fmt::format(".damaged-{}", number));
}

// A second name for the same file needs no room on the disk, and leaves no moment without a file under the first.
std::string KeepAside(const fs::path& path) {
    std::error_code error;
    fs::path kept = KeptPath(path, 1);
    for (int number = 2; Exists(kept); kept = KeptPath(path, number++)) {
        // On a full disk the damage stays, and every save meets it again.
        if (fs::equivalent(path, kept, error)) return "it is kept as " + kept.filename().string();
    }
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
    if (const size_t count = reading.refusedKeys.size()) {
        reading.damage = "a wrong value under " + ToText(reading.refusedKeys.front().substr(0, c_LongestLoggedKey));
        if (count > 1) reading.damage += fmt::format(" and {} more", count - 1);
    }
    return reading;
}

EntryFile::EntryFile(fs::path path, const Check& check) : m_Path(std::move(path)) {
    if (!Exists(m_Path)) {
        // A damaged file has been moved aside, and what was recovered could not be written in its place.
        if (Exists(KeptPath(m_Path, 1))) m_Entries = Read(BackupPath(), check).entries;
        return;
    }
    const Reading reading = Read(m_Path, check);
    m_Entries = reading.entries;
    if (!reading.damage.empty()) Recover(reading, check);
}

void EntryFile::Recover(const Reading& damaged, const Check& check) {
    BackupWriter::Current().Finish();
    const Json backup = Read(BackupPath(), check).entries;
    if (!damaged.isReadable) m_Entries = backup;
    for (const std::string& key : damaged.refusedKeys) {
        if (backup.contains(key)) m_Entries[key] = backup[key];
    }
    const bool usesBackup = m_Entries.size() > damaged.entries.size();
    Log::Warning("{} is damaged ({}); {}, and {} takes the place of what was lost", m_Path.filename().string(),
                 damaged.damage, KeepAside(m_Path), usesBackup ? "the last good save" : "the default");
    Guarded("Storage", [this] { Save(); });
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
    const std::string text = ToText(m_Entries, 2) + '\n';
    try {
        ReplaceFile(m_Path, text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{} could not be saved: {}", m_Path.filename().string(), error.what()));
    }
    BackupWriter::Current().Start(BackupPath(), text);
}
