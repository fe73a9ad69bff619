// What a host hands to the pop-ups that sell something.
#pragma once

#include <functional>

#include "Engine/Scene/SceneObject.h"

// A balance or a count, as it is at the moment of asking.
using CountProvider = std::function<int()>;
// Is given the button that was pressed.
using ButtonHook = std::function<void(SceneObject& button)>;
