#include "Engine/Motion/Ramps.h"

#include <cmath>

#include "Engine/Scene/Time.h"

Sequence ProgressSequence(float duration, std::function<void(float)> step) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        step(time / duration);
        co_await NextFrame();
    }
}

Sequence RampSequence(float speed, std::function<void(float)> step) {
    for (float t = 0; t < 1;) {
        // The speed of something that takes no time is infinite, and the frame's time may be 0.
        t = std::isinf(speed) ? 1 : t + Time::Delta() * speed;
        step(t);
        co_await NextFrame();
    }
}
