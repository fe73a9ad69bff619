// Reads back what the local kits have written, each line as "kit event key=value ...".
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Kits/Local/KitJournal.h"

class JournalReader {
public:
    using Lines = std::vector<std::string>;

    // The lines written since the last call.
    Lines Take() {
        Lines lines;
        std::ifstream file(KitJournal::Path());
        file.seekg(m_Read);
        for (std::string line; std::getline(file, line); m_Read += std::ssize(line) + 1) {
            lines.push_back(InWords(KitJournal::Entry::parse(line)));
        }
        return lines;
    }

private:
    static std::string InWords(const KitJournal::Entry& entry) {
        std::string words;
        for (const auto& [key, value] : entry.items()) {
            if (key != "kit") words += key == "event" ? " " : " " + key + "=";
            words += value.is_string() ? value.get<std::string>() : value.dump();
        }
        return words;
    }

    std::streamoff m_Read = 0;
};
