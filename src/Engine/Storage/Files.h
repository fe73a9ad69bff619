// Reading and replacing small files whole. Failures are thrown as std::runtime_error with the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

// The most that is read, and so the most that is written.
inline constexpr uintmax_t c_LargestFile = 16 << 20;

// What reading a whole file found.
struct FileReading {
    enum class Outcome {
        Missing,
        // The system cannot open or read it just now (no access, an I/O error, no descriptor left), which says
        // nothing of what it holds.
        Unavailable,
        // What is there is no file of ours: a link that leads nowhere or round in circles, a device, a socket, a
        // pipe, a folder; or a file far too large, or one that changed while it was read.
        Faulty,
        Text,
    };

    Outcome outcome;
    // The content; else why it is not there.
    std::string text;
    // The system's reason, where it gave one.
    int error = 0;
};

FileReading ReadFile(const std::filesystem::path& path);

// The content, for a caller to whom any other outcome is a failure: thrown as a std::system_error where the system
// gave a reason, else as a std::runtime_error.
std::string ReadWholeFile(const std::filesystem::path& path);

// Writes beside the file, flushes to the disk, checks, then renames. Whatever fails, and whenever the process dies,
// the file holds either its earlier content or the new. Content that could not be read again is refused. A folder
// in the file's place is moved aside first, with a warning. A file in the place of a folder on the way is refused
// with ENOTDIR, naming it.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Where this process writes the file before the rename: a name of its own, so that two processes never write or
// remove each other's. What is found under it is a leftover of ours, removed; or, if it is no plain file, moved
// aside with a warning.
std::filesystem::path DraftPath(const std::filesystem::path& path);
// Whether the name is that of a draft, of any process.
bool IsDraftName(std::string_view name);

// Makes the renames in a folder last through a power cut. Not every file system can, and the files are whole either
// way, so this reports nothing.
void FlushFolder(const std::filesystem::path& folder);

// Whether anything is at the path, a link that leads nowhere included.
bool IsAnythingAt(const std::filesystem::path& path);

// A name to keep what is at the path under: the first of "<path>.<kind>", "<path>.<kind>-2" and on under which
// nothing is, or which `isKeptThere` (when given) says holds it already. The kind says what it is: "damaged" for a
// file (or a link), "folder" for a folder, and "not-a-file" for anything else.
std::filesystem::path SpareName(const std::filesystem::path& path,
                                const std::function<bool(const std::filesystem::path&)>& isKeptThere = {});
// Whether the name is one that SpareName gives, of any kind.
bool IsSpareName(std::string_view name);
// Renames whatever is at `path` to its spare name, which it returns.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// What the file layer asks of the disk, with the meaning of the system's calls of those names. Tests put one that
// fails in its place. Any of them may be called from any thread.
class Disk {
public:
    virtual ~Disk() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int file, void* buffer, size_t size);
    virtual ssize_t Write(int file, std::string_view content);
    virtual int Fsync(int file);

    static Disk& Current();
};

// Puts another disk in place of the system's for as long as it lives.
class DiskStandIn {
public:
    explicit DiskStandIn(Disk& disk);
    ~DiskStandIn();
    DiskStandIn(const DiskStandIn&) = delete;
    DiskStandIn& operator=(const DiskStandIn&) = delete;

private:
    Disk* m_Previous;
};
