// The standard easing functions, from progress in time to progress in value.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack };

inline constexpr Ease c_DefaultEase = Ease::OutQuad;

float Eased(Ease ease, float t);
