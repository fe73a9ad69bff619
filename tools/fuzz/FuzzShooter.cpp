/*
 * Checks that an accepted shooter level has a target, and that its hint, if any, indexes one of
 * them.
 */
#include "Fuzz.h"
#include "Scenes/Shooter/ShooterLevelFile.h"

void Try(std::string_view input) {
    TryContent(input, [](const JsonValue& json) {
        const auto level = ShooterLevelFile::Read(json);
        Require(level.targets.size() > (level.hint ? level.hint->target : 0),
                "a level that is taken can be played");
    });
}
