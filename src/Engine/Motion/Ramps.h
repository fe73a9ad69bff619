// Frame-by-frame changes that a sequence awaits as a part of itself. Each runs in game time and takes its first
// step at once.
#pragma once

#include <functional>

#include "Engine/Scene/Sequence.h"

// Calls `step` once a frame with the share of the duration that has passed, which stays below 1.
Sequence ProgressSequence(float duration, std::function<void(float)> step);

// Like ProgressSequence, but each frame's time counts before its step, so the last step is at 1 or beyond.
Sequence RampSequence(float speed, std::function<void(float)> step);
