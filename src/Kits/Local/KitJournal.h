// The file in the data folder to which the stand-ins write what a real kit would send, one JSON object to a line.
// It stays under a megabyte by forgetting its older half, and a failure to write it is not the game's concern.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

class KitJournal {
public:
    using Entry = nlohmann::ordered_json;

    static constexpr size_t c_MaxSize = 1'000'000;

    static std::filesystem::path Path();
    static void Write(std::string_view kit, std::string_view event, const Entry& details = Entry::object());

private:
    void Append(const std::string& line);
    void Open();
    void ForgetOlderHalf();

    std::ofstream m_File;
    size_t m_Size = 0;
    bool m_IsRefused = false;
};
