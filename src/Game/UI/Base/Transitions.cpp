#include "Game/UI/Base/Transitions.h"

#include "Engine/Scene/Time.h"

namespace Velmora::UI {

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

Sequence SmoothFadeSequence(float from, float to, float duration, std::function<void(float)> setAlpha) {
    co_await ProgressSequence(duration, [&](float t) { setAlpha(Lerp(from, to, SmoothStep(t))); });
    setAlpha(to);
}

Sequence VerticalMoveSequence(Ref<SceneObject> object, float y, float duration, Curve curve,
                              std::function<void(float)> onStep) {
    const float startY = object->Position().y;
    co_await ProgressSequence(duration, [&](float t) {
        SetWorldY(*object, Lerp(startY, y, Clamp01(curve.Evaluate(t))));
        if (onStep) onStep(t);
    });
    SetWorldY(*object, y);
}

void SetWorldY(SceneObject& object, float y) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

}  // namespace Velmora::UI
