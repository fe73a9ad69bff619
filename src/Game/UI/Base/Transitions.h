// Gradual changes that several elements share. Each is awaited as a part of the caller's own sequence, runs in game
// time, and takes its first step at once.
#pragma once

#include <functional>

#include "Engine/Motion/Curve.h"
#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {

// Eases in and out, and ends exactly on `to`.
Sequence SmoothFadeSequence(float from, float to, float duration, std::function<void(float)> setAlpha);

// Moves an object to a world y, never beyond it. `onStep` is told the share of the duration after each step.
Sequence VerticalMoveSequence(Ref<SceneObject> object, float y, float duration, Curve curve,
                              std::function<void(float)> onStep = {});

void SetWorldY(SceneObject& object, float y);

}  // namespace Velmora::UI
