#include "Engine/Storage/Files.h"

#include <atomic>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Scene/Log.h"
#include "Engine/Text/WholeNumber.h"

namespace fs = std::filesystem;

namespace {

Disk s_SystemDisk;
std::atomic<Disk*> s_Disk = &s_SystemDisk;

// What SpareName calls the kinds of thing that it keeps.
constexpr std::string_view c_FileKind = "damaged";
constexpr std::string_view c_FolderKind = "folder";
constexpr std::string_view c_OtherKind = "not-a-file";

[[noreturn]] void ThrowSystemError() { throw std::system_error(errno, std::generic_category()); }

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : m_Number(Disk::Current().Open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) close(m_Number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    bool Flush() const { return Disk::Current().Fsync(m_Number) == 0; }

    bool Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = Disk::Current().Write(m_Number, content);
            if (written < 0 && errno != EINTR) return false;
            // Nothing written, and no reason given, is a disk with no room.
            if (written == 0) {
                errno = ENOSPC;
                return false;
            }
            if (written > 0) content.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

private:
    int m_Number;
};

void MoveOutOfTheWay(const fs::path& path) {
    const fs::path spare = MoveAside(path);
    Log::Warning("{} was in the way of a save; it is moved aside as {}", path.filename().string(),
                 spare.filename().string());
}

// A plain file or a link under the draft's name is a draft of ours that a failure left; anything else is not.
void ClearTheWay(const fs::path& draft, const fs::path& path) {
    const fs::file_status status = fs::symlink_status(draft);
    if (fs::is_regular_file(status) || fs::is_symlink(status)) {
        fs::remove(draft);
    } else if (fs::exists(status)) {
        MoveOutOfTheWay(draft);
    }
    // A rename does not replace a folder.
    if (fs::is_directory(fs::symlink_status(path))) MoveOutOfTheWay(path);
}

// The system tells a file on the way to a folder as "not a directory", or as "file exists", without naming it.
void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return;
    for (fs::path on = folder; on.has_relative_path(); on = on.parent_path()) {
        if (!IsAnythingAt(on)) continue;
        if (!fs::is_directory(on)) {
            throw std::system_error(ENOTDIR, std::generic_category(),
                                    fmt::format("{} is a file, where a folder should be", on.string()));
        }
        break;
    }
    throw fs::filesystem_error("cannot create directories", folder, error);
}

void WriteNewFile(const fs::path& path, std::string_view content) {
    // Made afresh, so that a link left in its place is not written through.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() || !file.Write(content) || !file.Flush()) ThrowSystemError();
    if (ReadWholeFile(path) != content) throw std::runtime_error("it did not read back as it was written");
}

}  // namespace

FileReading ReadFile(const fs::path& path) {
    using enum FileReading::Outcome;
    const auto told = [](FileReading::Outcome outcome, int error) {
        return FileReading{outcome, std::generic_category().message(error), error};
    };
    // The size is asked of the file that was opened, since another may take its name at any moment. Nothing waits
    // for a pipe to be written, and no terminal becomes ours.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) {
        const int error = errno;
        switch (error) {
            // A link that leads nowhere is there, though what it names is not.
            case ENOENT:
            case ENOTDIR: return told(IsAnythingAt(path) ? Faulty : Missing, error);
            // A link round in circles; a socket, or a device that is not there.
            case ELOOP:
            case ENXIO:
            case ENODEV: return told(Faulty, error);
            default: return told(Unavailable, error);
        }
    }
    struct stat status{};
    if (fstat(file.Number(), &status) != 0) return told(Unavailable, errno);
    if (!S_ISREG(status.st_mode)) return {Faulty, "not a plain file"};
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > c_LargestFile) return {Faulty, "far too large"};
    std::string content(size, '\0');
    for (size_t done = 0; done < content.size();) {
        const ssize_t count = Disk::Current().Read(file.Number(), content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return told(Unavailable, errno);
        if (count == 0) return {Faulty, "it grew shorter while it was read"};
        done += static_cast<size_t>(count);
    }
    return {Text, std::move(content)};
}

std::string ReadWholeFile(const fs::path& path) {
    FileReading reading = ReadFile(path);
    if (reading.outcome == FileReading::Outcome::Text) return std::move(reading.text);
    if (reading.error) throw std::system_error(reading.error, std::generic_category());
    throw std::runtime_error(reading.text);
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    if (content.size() > c_LargestFile) throw std::runtime_error("far too large");
    const fs::path draft = DraftPath(path);
    try {
        MakeFolder(path.parent_path());
        ClearTheWay(draft, path);
        WriteNewFile(draft, content);
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(draft, ignored))) fs::remove(draft, ignored);
        throw;
    }
}

fs::path DraftPath(const fs::path& path) { return fs::path(path).concat(fmt::format(".new-{}", getpid())); }

bool IsDraftName(std::string_view name) {
    // Older builds named every draft "<file>.new".
    if (name.ends_with(".new")) return true;
    const size_t mark = name.rfind(".new-");
    if (mark == std::string_view::npos) return false;
    // The number is that of the process.
    return WholeNumberIn<pid_t>(name.substr(mark + 5), 1).has_value();
}

void FlushFolder(const fs::path& folder) { Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush(); }

bool IsAnythingAt(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path SpareName(const fs::path& path, const std::function<bool(const fs::path&)>& isKeptThere) {
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    const std::string_view kind = fs::is_directory(status)                                ? c_FolderKind
                                  : fs::is_regular_file(status) || fs::is_symlink(status) ? c_FileKind
                                                                                          : c_OtherKind;
    for (int number = 1;; ++number) {
        fs::path name =
            fs::path(path).concat(number == 1 ? fmt::format(".{}", kind) : fmt::format(".{}-{}", kind, number));
        if (!IsAnythingAt(name) || (isKeptThere && isKeptThere(name))) return name;
    }
}

bool IsSpareName(std::string_view name) {
    for (const std::string_view kind : {c_FileKind, c_FolderKind, c_OtherKind}) {
        const std::string mark = fmt::format(".{}", kind);
        const size_t at = name.rfind(mark);
        if (at == std::string_view::npos || at == 0) continue;
        const std::string_view number = name.substr(at + mark.size());
        if (number.empty() || (number.starts_with('-') && WholeNumberIn(number.substr(1), 2))) return true;
    }
    return false;
}

fs::path MoveAside(const fs::path& path) {
    const fs::path spare = SpareName(path);
    fs::rename(path, spare);
    return spare;
}

int Disk::Open(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }

ssize_t Disk::Read(int file, void* buffer, size_t size) { return read(file, buffer, size); }

ssize_t Disk::Write(int file, std::string_view content) { return write(file, content.data(), content.size()); }

int Disk::Fsync(int file) { return fsync(file); }

Disk& Disk::Current() { return *s_Disk; }

DiskStandIn::DiskStandIn(Disk& disk) : m_Previous(s_Disk.exchange(&disk)) {}

DiskStandIn::~DiskStandIn() { s_Disk = m_Previous; }
