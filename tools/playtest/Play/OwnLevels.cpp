/*
 * Builds an assets folder out of symbolic links to the game's own, with a real levels folder to
 * take other battle levels.
 */
#include "playtest/Play/OwnLevels.h"

#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

OwnLevels::OwnLevels(const fs::path& assetsFolder, std::initializer_list<File> files) {
    for (const auto& entry : fs::directory_iterator(assetsFolder)) {
        const fs::path name = entry.path().filename();
        if (name != "levels") fs::create_symlink(entry.path(), Path() / name);
    }
    // The range's levels stay, so that a test can play both modes on one save.
    fs::create_directories(Path() / "levels");
    for (const auto& entry : fs::directory_iterator(assetsFolder / "levels")) {
        const fs::path name = entry.path().filename();
        // Linking battle as well would send the files written below into the game's own folder.
        if (name != "battle") fs::create_symlink(entry.path(), Path() / "levels" / name);
    }
    for (const auto& [name, content] : files) ReplaceFile(Path() / "levels/battle" / name, content);
}
