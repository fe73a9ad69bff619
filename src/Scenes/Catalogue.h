// A mode's list of levels, as read from its catalogue.json. Level files lie in the same folder.
//
//     {
//       "lastTutorialLevel": 2,
//       "loopStart": 4,
//       "levels": [
//         {"file": "first-steps.json", "reward": 20, "tutorial": true, "icon": "gem"},
//         {"file": "the-keep.json", "reward": 60, "hard": true, "boss": true}
//       ]
//     }
//
// Both numbers count from 1, as the player does. Hints are shown up to "lastTutorialLevel". Past the end of the
// list, levels are drawn from "loopStart" on, leaving out those marked "tutorial". "icon" names a sprite for the
// level map.
#pragma once

#include <string>

#include "Game/Core/LevelCatalogue/ChapteredLevelContainer.h"
#include "Scenes/JsonValue.h"

struct Catalogue {
    Velmora::Core::ChapteredLevelContainer chapters;
    int loopStartIndex = 0;
};

// `levelFolder` is a resource path that ends with '/'. Throws ContentError.
Catalogue ReadCatalogue(const JsonValue& json, const std::string& levelFolder);
