/*
 * Runs a fade or a vertical move step by step, then sets the exact end value. The lambdas may
 * refer to the parameters, since these live in the coroutine's frame until the awaited progress
 * ends.
 */
#include "Game/UI/Base/Transitions.h"

#include "Engine/Motion/Ramps.h"

namespace Velmora::UI {

Sequence SmoothFadeSequence(float from, float to, float duration, std::function<void(float)> setAlpha) {
    co_await ProgressSequence(duration, [&](float t) { setAlpha(Lerp(from, to, SmoothStep(t))); });
    setAlpha(to);
}

Sequence VerticalMoveSequence(Ref<SceneObject> object, float y, float duration, Curve curve,
                              std::function<void(float)> onStep) {
    const float startY = object->Position().y;
    co_await ProgressSequence(duration, [&](float t) {
        // Clamping cuts off a curve's overshoot: from 100 to 300, a value of 0.5 gives 200, and
        // 1.2 gives 300.
        SetWorldY(*object, Lerp(startY, y, Clamp01(curve.Evaluate(t))));
        if (onStep) onStep(t);
    });
    // The curve need not end at 1, so the target height is set outright.
    SetWorldY(*object, y);
}

void SetWorldY(SceneObject& object, float y) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

}  // namespace Velmora::UI
