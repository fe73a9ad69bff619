// A file of typed values by key, such as {"level": {"type": "int", "value": 3}}, that survives crashes and damage.
// Each save also leaves a copy, "<name>.backup", to go on from when the file is found damaged or missing. Only the
// owner of the data folder writes (see DataFolderLock); another reads.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Storage/Json.h"

class EntryFile {
public:
    // Whether the file's owner can use an entry. It is asked about every key; a part that is missing comes as "" or
    // null.
    using Check = std::function<bool(std::string_view key, std::string_view type, const Json& value)>;

    // What a reading of the file found.
    struct Reading {
        enum class Outcome {
            Missing,
            // The system cannot open or read it just now, which says nothing of what it holds.
            Unavailable,
            // Its text is wrong, or the file itself is no file of ours.
            Damaged,
            Sound,
        };

        Outcome outcome = Outcome::Sound;
        // The entries that passed the check. A damaged reading keeps them only where single entries were wrong,
        // and names those.
        Json entries = Json::object();
        std::vector<std::string> refusedKeys;
        // What was wrong, or why it could not be read.
        std::string reason;
    };

    // Why a file is read.
    enum class Purpose {
        // What it holds is all that the game will have of it.
        Load,
        // Read again just before a save, for the entries that the game does not hold: the rest is in memory.
        Resave,
    };

    // Takes any text without throwing.
    static Reading Parse(std::string_view text, const Check& check);

    // Reads the file, if there is one. A damaged file is kept under another name and logged. Whatever is missing
    // or damaged, the whole or single entries, is taken from the backup, or else left out; the player is told only
    // where nothing took the whole file's place, since a single entry that is refused was not written so by this
    // build. A missing file is taken from the backup and written back, with a warning. A file, or
    // a backup that is needed, which cannot be read just now is left as it is when loaded, and nothing is saved to
    // it in this run; read to be saved over, it fails that save alone.
    EntryFile(std::filesystem::path path, const Check& check, Purpose purpose = Purpose::Load);

    bool IsEmpty() const { return m_Entries.empty(); }
    bool Has(std::string_view key) const { return m_Entries.contains(key); }
    // The value; null when the key is missing or holds another type.
    const Json* Find(std::string_view key, std::string_view type) const;
    void Set(std::string_view key, std::string_view type, Json value);
    void Remove(std::string_view key) { m_Entries.erase(key); }

    // Throws std::runtime_error with the file's name and the reason, and leaves the earlier file, when it cannot,
    // or when the file could not be read just before; the trouble is reported to SaveTroubles first. Writes
    // nothing, and says nothing, where another run owns the folder or where the file could not be loaded in this
    // run.
    void Save() const;

private:
    void Recover(const Reading& file, const Check& check);
    void Unread(const std::filesystem::path& unread, std::string_view reason);
    void LeaveAlone() const;
    std::filesystem::path BackupPath() const;

    std::filesystem::path m_Path;
    Json m_Entries = Json::object();
    // Why the file, or its backup where that was needed, could not be read; empty where it was.
    std::string m_Unread;
};
