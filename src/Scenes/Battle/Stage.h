// What all parts of the battlefield agree on: its heights, its physics layers, and its labels.
#pragma once

#include <string>

#include "Engine/Text/WorldLabel.h"
#include "Scenes/Props.h"

namespace Stage {

// The tiles' tops are at height 0.
inline constexpr float c_GrassHeight = -0.4f;
// The slab's rim, around the tiles.
inline constexpr float c_RimWidth = 0.3f;

inline constexpr int c_TouchLayer = 8;
inline constexpr int c_SoldierLayer = 9;
inline constexpr int c_DebrisLayer = 10;

WorldLabel& AddLabel(SceneObject& parent, std::string_view text, Vec3 position, float fontSize);

}  // namespace Stage
