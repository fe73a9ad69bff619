/*
 * Passes file calls on to Disk unless the chosen fault applies to that file; most faults then
 * answer as a failed system call does, with errno set and -1. Open has a path to check, the other
 * calls only a descriptor, whose path is read from Linux's /proc.
 */
#include "Support/FaultyDisk.h"

#include <cerrno>
#include <filesystem>
#include <thread>

FaultyDisk::FaultyDisk(Fault fault, std::string namePart, std::chrono::milliseconds wait)
    : m_Fault(fault), m_NamePart(std::move(namePart)), m_Wait(wait) {}

FaultyDisk::FaultyDisk(Fault fault, int error, std::string namePart, int times)
    : m_Fault(fault), m_NamePart(std::move(namePart)), m_Wait(0), m_Error(error), m_FailuresLeft(times) {}

bool FaultyDisk::Fails() {
    int left = m_FailuresLeft;
    // The exchange loop keeps the count right across threads, and a negative count never runs out.
    // With 2 left, two calls fail and the third goes through.
    while (left != 0 && !m_FailuresLeft.compare_exchange_weak(left, left < 0 ? left : left - 1)) {
    }
    return left != 0;
}

bool FaultyDisk::AffectsName(const std::filesystem::path& path) const {
    return path.filename().string().find(m_NamePart) != std::string::npos;
}

bool FaultyDisk::Affects(int file) const {
    std::error_code error;
    const auto path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), error);
    return !error && AffectsName(path);
}

int FaultyDisk::Open(const char* path, int flags, mode_t mode) {
    // Fails() uses up a failure, so it must come last, after the fault and the name have matched.
    if (m_Fault != Fault::Unopenable || !AffectsName(path) || !Fails()) return Disk::Open(path, flags, mode);
    errno = m_Error;
    return -1;
}

ssize_t FaultyDisk::Read(int file, void* buffer, size_t size) {
    if (m_Fault != Fault::Unreadable || !Affects(file) || !Fails()) return Disk::Read(file, buffer, size);
    errno = m_Error;
    return -1;
}

ssize_t FaultyDisk::Write(int file, std::string_view content) {
    if (!Affects(file)) return Disk::Write(file, content);
    switch (m_Fault) {
        case Fault::Full: errno = ENOSPC; return -1;
        case Fault::StoresLess:
            // Five bytes store two but report five; a real write error is still passed on.
            return Disk::Write(file, content.substr(0, content.size() / 2)) < 0 ? -1 : std::ssize(content);
        case Fault::Slow: std::this_thread::sleep_for(m_Wait); break;
        case Fault::FailingFlush:
        case Fault::Unopenable:
        case Fault::Unreadable: break;
    }
    return Disk::Write(file, content);
}

int FaultyDisk::Fsync(int file) {
    if (m_Fault != Fault::FailingFlush || !Affects(file)) return Disk::Fsync(file);
    errno = EIO;
    return -1;
}
