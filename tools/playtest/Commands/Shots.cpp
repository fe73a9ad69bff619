/*
 * Photographs the game in named sets, all into one album that writes to the given folder. The
 * table couples a name with the function that shoots it, and the command walks it in order, so a
 * new set needs only a row there.
 */
#include "Platform/Device.h"
#include "playtest/Commands/Commands.h"
#include "playtest/Shots/Sets.h"

namespace {

struct Set {
    std::string_view name;
    void (*shoot)(Album&);
    bool isShotByDefault = true;
};

constexpr Set c_Sets[] = {
    {"screens", ShootScreens}, {"move", ShootMove},       {"boards", ShootBoards},
    {"shooter", ShootShooter}, {"gallery", ShootGallery}, {"levels", ShootLevels, false},
};

}  // namespace

Figures Shots(Options& options) {
    RunSetup setup{.assetsFolder = Device::Settings().assetsFolder};
    setup.screenSize = options.TakeSize("--size").value_or(setup.screenSize);
    const auto only = options.Take("--only");
    if (only && std::ranges::count(c_Sets, *only, &Set::name) == 0) {
        throw UsageError(fmt::format("--only: there is no set {:?}", *only));
    }
    const std::string folder = options.TakeWord("a folder");
    options.RefuseTheRest();

    Album album(folder, setup);
    for (const Set& set : c_Sets) {
        // With --only, the name alone decides, so "levels" can be shot that way though it is left
        // out by default.
        if (only ? *only != set.name : !set.isShotByDefault) continue;
        try {
            set.shoot(album);
        } catch (const std::exception& error) {
            // A set that throws costs only its own remaining pictures: the error is counted and
            // the next set follows.
            album.NoteError(fmt::format("{}: {}", set.name, error.what()));
        }
    }
    return {{"pictures", album.PictureCount()}, {"errors", album.ErrorCount()}};
}
