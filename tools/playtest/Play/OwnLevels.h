// A temporary assets folder: the game's own, but with other battle levels.
#pragma once

#include <initializer_list>
#include <string_view>

#include "Engine/Storage/TemporaryFolder.h"

class OwnLevels : public TemporaryFolder {
public:
    struct File {
        std::string_view name;
        std::string_view content;
    };

    // One of the files is catalogue.json.
    OwnLevels(const std::filesystem::path& assetsFolder, std::initializer_list<File> files);
};
