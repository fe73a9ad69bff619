// Frame-by-frame changes that a sequence awaits as a part of itself. Each runs in game time and takes its first
// step at once. They are templates so that a step lives in the sequence's own memory, and needs no allocation.
#pragma once

#include <cmath>
#include <concepts>

#include "Engine/Scene/Sequence.h"
#include "Engine/Scene/Time.h"

// Calls `step` once a frame with the share of the duration that has passed, which stays below 1.
Sequence ProgressSequence(float duration, std::invocable<float> auto step) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        step(time / duration);
        co_await NextFrame();
    }
}

// Like ProgressSequence, but each frame's time counts before its step, so the last step is at 1 or beyond.
Sequence RampSequence(float speed, std::invocable<float> auto step) {
    for (float t = 0; t < 1;) {
        // The speed of something that takes no time is infinite, and the frame's time may be 0.
        t = std::isinf(speed) ? 1 : t + Time::Delta() * speed;
        step(t);
        co_await NextFrame();
    }
}
