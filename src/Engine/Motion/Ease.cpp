/*
 * Picks a formula by ease; each of them leads from 0 at t = 0 to 1 at t = 1.
 */
#include "Engine/Motion/Ease.h"

#include "Engine/Scene/Math.h"

float Eased(Ease ease, float t) {
    constexpr float c_Overshoot = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutSine: return (1 - std::cos(c_Pi * t)) / 2;
        // Dips below 0 first: at t = 0.5 it is about -0.088, and OutBack mirrors that to 1.088.
        case Ease::InBack: return t * t * ((c_Overshoot + 1) * t - c_Overshoot);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}
