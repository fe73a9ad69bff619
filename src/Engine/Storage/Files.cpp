#include "Engine/Storage/Files.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t c_LargestFile = 16 << 20;

[[noreturn]] void ThrowSystemError() { throw std::system_error(errno, std::generic_category()); }

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) close(m_Number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    bool Flush() const { return fsync(m_Number) == 0; }

    bool Write(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = write(m_Number, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content.remove_prefix(written);
        }
        return true;
    }

private:
    int m_Number;
};

void WriteNewFile(const fs::path& path, std::string_view content) {
    // Made afresh, so that a link left in its place is not written through.
    fs::remove(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() || !file.Write(content) || !file.Flush()) ThrowSystemError();
    if (ReadWholeFile(path) != content) throw std::runtime_error("it did not read back as it was written");
}

}  // namespace

std::string ReadWholeFile(const fs::path& path) {
    if (!fs::is_regular_file(path)) throw std::runtime_error("not a plain file");
    const uintmax_t size = fs::file_size(path);
    if (size > c_LargestFile) throw std::runtime_error("far too large");
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), std::ssize(content))) throw std::runtime_error("it cannot be read");
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = fs::path(path).concat(".new");
    try {
        fs::create_directories(path.parent_path());
        WriteNewFile(draft, content);
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void FlushFolder(const fs::path& folder) { Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush(); }
