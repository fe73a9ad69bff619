// Creates and moves the pooled items of a FloatingObjectVFX. Positions are screen pixels. Every operation returns
// the holder that it was given, so that calls can be chained.
#pragma once

#include <string>

#include "Engine/Motion/Ease.h"
#include "Game/Effects/InGameLog/FloatingObjectVFX.h"

namespace InGameVFXExtensions {

using Holder = Ref<FloatingObjectVFX>;

// Scatters items around a point and completes after `waitSeconds`.
Holder CreateFloatingObjects(Holder obj, std::string objectName, int objectCount, float waitSeconds, Vec3 spawnPos,
                             Ref<SceneObject> parent);
// All at once. Each item goes back to the pool when it arrives; the move completes when they set off.
Holder Move2D(Holder obj, Vec2 targetPos, float time, Ease ease);
// One after another; completes shortly after the last has set off.
Holder JumpMove(Holder obj, Vec2 targetPos, float jumpPower, int numJumps, float time, Ease ease);

// Each replaces the callback, unless the holder is missing or disabled.
Holder OnCreateComplete(Holder t, Callback action);
Holder OnSingleMoveComplete(Holder t, Callback action);
Holder OnMoveComplete(Holder t, Callback action);
Holder OnSingleJumpMoveComplete(Holder t, Callback action);
Holder OnJumpMoveComplete(Holder t, Callback action);
Holder OnFirstObjectComplete(Holder t, Callback action);

}  // namespace InGameVFXExtensions
