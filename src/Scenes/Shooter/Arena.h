// The measures and layers of the shooting range.
//
// A level must stay winnable whatever falls where. Unseen walls keep every target that has not been hit inside the
// arena, all of which is in view, and every stand runs to the back wall, so that nothing can lie behind one.
#pragma once

#include "Engine/Scene/Math.h"

namespace Arena {

inline constexpr float c_HalfWidth = 3.1f;
inline constexpr float c_Front = -1.9f;
inline constexpr float c_Back = 2.1f;
// What is higher would reach under the HUD.
inline constexpr float c_Height = 6.6f;

// The ground, the stands and whatever may fly out of the arena.
inline constexpr int c_SceneryLayer = 0;
// Targets that have not been hit, and the walls that only they can touch.
inline constexpr int c_TargetLayer = 8;
inline constexpr int c_WallLayer = 9;

inline constexpr Vec3 c_CameraPosition{0, 6.6f, -18};
inline constexpr float c_CameraPitch = 12;
inline constexpr float c_FieldOfView = 38;

}  // namespace Arena
