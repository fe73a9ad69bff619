// The ground, the slab under the board, and the trees, rocks and fences that frame the field.
#pragma once

#include <cstdint>

#include "Scenes/Battle/Framing.h"
#include "Scenes/Dusk.h"

// `seed` varies the scenery, and seeds in a row go through the seasons. The game's own random numbers are left
// alone.
void BuildScenery(SceneObject& level, const Framing& framing, const Dusk& dusk, uint64_t seed);
