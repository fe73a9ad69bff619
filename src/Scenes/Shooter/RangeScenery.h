// The countryside around the shooting range: sky, hills, the castle, woods and the fence, by day and at dusk.
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Core/Level/HardLevelModule.h"

// Returns the module that turns the day to dusk.
HardLevelModule& BuildRangeScenery(SceneObject& level, bool hasBossCastle);
