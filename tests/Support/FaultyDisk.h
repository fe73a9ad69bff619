// A disk that fails in one way, for the files whose names hold a given part, for as long as it lives.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "Engine/Storage/Files.h"

class FaultyDisk : public Disk {
public:
    enum class Fault {
        Full,          // every write fails with no room left
        FailingFlush,  // the flush to the disk fails
        StoresLess,    // a write reports all of it written, but half is stored
        Slow,          // a write waits a while first, then goes ahead
        Unopenable,    // opening fails with the error given
        Unreadable,    // a file opens, but reading it fails with the error given
    };

    static constexpr int c_Always = -1;

    explicit FaultyDisk(Fault fault, std::string namePart = {},
                        std::chrono::milliseconds wait = std::chrono::milliseconds(300));
    // Fails so the first `times` opens or reads of the file, or all of them.
    FaultyDisk(Fault fault, int error, std::string namePart = {}, int times = c_Always);

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Read(int file, void* buffer, size_t size) override;
    ssize_t Write(int file, std::string_view content) override;
    int Fsync(int file) override;

private:
    bool Affects(int file) const;
    bool AffectsName(const std::filesystem::path& path) const;
    // Whether a failure is due now, counted as one.
    bool Fails();

    Fault m_Fault;
    std::string m_NamePart;
    std::chrono::milliseconds m_Wait;
    int m_Error = EIO;
    std::atomic<int> m_FailuresLeft = c_Always;
    DiskStandIn m_StandIn{*this};
};
