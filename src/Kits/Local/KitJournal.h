// The file in the data folder to which the stand-ins write what a real kit would send, one JSON object to a line.
// It stays under a megabyte by forgetting its older half, and a failure to write it is not the game's concern. Only
// the run that owns the data folder writes it, so that two copies never cut each other's lines.
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

class KitJournal {
public:
    using Entry = nlohmann::ordered_json;

    static constexpr size_t c_MaxSize = 1'000'000;

    KitJournal() = default;
    ~KitJournal() { Close(); }
    KitJournal(const KitJournal&) = delete;
    KitJournal& operator=(const KitJournal&) = delete;

    static std::filesystem::path Path();
    static void Write(std::string_view kit, std::string_view event, const Entry& details = Entry::object());

private:
    void Append(const std::string& line);
    void Open();
    void Close();
    bool Put(std::string_view text) const;
    void ForgetOlderHalf();

    int m_File = -1;
    size_t m_Size = 0;
    bool m_IsRefused = false;
};
